#pragma once

#include "data/episodes/ItemHolderConfig.h"

#include <memory>

namespace Vasker::Engine
{
class Node;
}

namespace Vasker::Data
{
/// A component that holds items to search for. It is also asked while it sleeps in a template.
class IItemViewContainer
{
public:
    virtual ~IItemViewContainer() = default;

    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;

    /// Never null.
    virtual std::shared_ptr<const IItemHolderConfig> ItemHolderConfig() const = 0;

    virtual Node& Transform() const = 0;
};
}
