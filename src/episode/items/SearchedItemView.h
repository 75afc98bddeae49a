#pragma once

#include "episode/items/ItemViewContainer.h"

namespace Vasker::Episode
{
/// One item to find. Its ID names its goal.
class SearchedItemView final : public ItemViewContainer
{
public:
    void SetActive(bool isActive) { HostObject().SetActive(isActive); }

    std::shared_ptr<const IItemHolderConfig> ItemHolderConfig() const override;
};
}
