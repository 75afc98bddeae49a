#pragma once

#include "engine/async/Task.h"
#include "engine/scene/RectTransform.h"
#include "episode/items/IEpisodeItemsProvider.h"

namespace Vasker::Episode
{
class IFoundItemAnimator
{
public:
    virtual ~IFoundItemAnimator() = default;

    /// Flies the item's view into `target`, shrinking it to fit, and hides it there. The callback comes as it sets
    /// off for the target, also when there was no point to hop to first. It never fails: a failure is logged.
    virtual Task<> Fly(std::shared_ptr<ISearchedItemModel> item, Ref<RectTransform> target, CancellationToken token,
                       std::optional<Vector3> intermediatePoint, std::function<void()> onIntermediatePointReached) = 0;
};

class FoundItemAnimator final : public IFoundItemAnimator
{
public:
    explicit FoundItemAnimator(const IEpisodeItemsProvider& items) : _items{items} {}

    Task<> Fly(std::shared_ptr<ISearchedItemModel> item, Ref<RectTransform> target, CancellationToken token,
               std::optional<Vector3> intermediatePoint, std::function<void()> onIntermediatePointReached) override;

private:
    const IEpisodeItemsProvider& _items;
};
}
