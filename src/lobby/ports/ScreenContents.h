#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// A component on the root of the Collection screen.
class ICollectionsView
{
public:
    virtual ~ICollectionsView() = default;

    /// Comes each time the screen opens.
    virtual void OnOpening() = 0;
};
}
