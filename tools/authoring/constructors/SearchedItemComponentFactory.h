#pragma once

#include "authoring/Prelude.h"
#include "engine/render/SpriteRenderer.h"
#include "episode/items/SearchedItemView.h"

namespace Vasker::Authoring
{
class ISearchedItemComponentFactory
{
public:
    virtual ~ISearchedItemComponentFactory() = default;

    /// Makes the renderer's node an item to find, which takes taps in a box `colliderScaleFactor` times its sprite's.
    virtual Ref<SearchedItemView> AddSearchedItemViewComponent(SpriteRenderer& itemSpriteRenderer, std::string itemID,
                                                               float colliderScaleFactor) const = 0;
};

class SearchedItemComponentFactory final : public ISearchedItemComponentFactory
{
public:
    Ref<SearchedItemView> AddSearchedItemViewComponent(SpriteRenderer& itemSpriteRenderer, std::string itemID,
                                                       float colliderScaleFactor) const override;
};
}
