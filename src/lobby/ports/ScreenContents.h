#pragma once

#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class IDiaryContentFactory
{
public:
    virtual ~IDiaryContentFactory() = default;

    virtual void Create(Node& parent) = 0;
};

/// A component on the root of the Collection screen.
class ICollectionsView
{
public:
    virtual ~ICollectionsView() = default;

    /// Comes each time the screen opens.
    virtual void OnOpening() = 0;
};
}
