/*
 * Chooses a target for a hint and finds where a given model stands. Both searches collect
 * candidates first, from the items in the field or else from the producers, and then compare
 * distances. The position lookups go through the model's view instead, and share one way of
 * finding it.
 */
#include "episode/hints/EpisodeItemLocator.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "episode/producers/ProducerView.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vasker::Episode
{
namespace
{
/// The first of those whose distance from `position` is best.
template <class IsBetter>
std::optional<LocatedItem> Best(const std::vector<LocatedItem>& candidates, Vector2 position, IsBetter isBetter)
{
    // The minimum of an empty range is undefined, so nothing left to find has to be handled here.
    if (candidates.empty())
        return std::nullopt;
    // The comparison decides what "minimum" means: of the distances 5, 3 and 3, less picks the
    // first 3 and greater picks the 5.
    return std::ranges::min(candidates, isBetter,
                            [position](const LocatedItem& item) { return glm::distance(item.Position, position); });
}
}

std::optional<LocatedItem> EpisodeItemLocator::FindNearestUnmarked(Vector2 position) const
{
    return Best(Candidates(Marked::Skip), position, std::less{});
}

std::optional<LocatedItem> EpisodeItemLocator::FindFarthest(Vector2 position) const
{
    return Best(Candidates(Marked::Include), position, std::greater{});
}

Vector2 EpisodeItemLocator::GetPositionFor(const IMarkableModel& model) const
{
    const Ref<ItemViewContainer> view = ViewOf(model);
    return view ? Vector2{view->Transform().Position()} : Vector2{};
}

Vector2 EpisodeItemLocator::GetTapPointFor(const IMarkableModel& model) const
{
    const Ref<ItemViewContainer> view = ViewOf(model);
    // Taken from the collider's bounds, not from the view's transform.
    return view ? view->Collider().Bounds().Center() : Vector2{};
}

Ref<ItemViewContainer> EpisodeItemLocator::ViewOf(const IMarkableModel& model) const
{
    Ref<ItemViewContainer> view;
    // Items and producers have separate lookups, so the model's actual type decides which is
    // asked. Any other type ends up without a view, like a model whose view is missing.
    if (const auto* item = dynamic_cast<const ISearchedItemModel*>(&model))
        view = _items.TryGetView(*item);
    else if (const auto* producer = dynamic_cast<const ProducerModel*>(&model))
        view = _items.TryGetProducerView(*producer);
    if (!view)
        Log::Warning("[Locator] Can't find position for model of type {}", TypeName(typeid(model)));
    return view;
}

std::vector<LocatedItem> EpisodeItemLocator::Candidates(Marked marked) const
{
    // With Include everything passes; with Skip only what is not marked at this moment.
    const auto qualifies = [marked](const IMarkableModel& model) {
        return marked == Marked::Include || !model.IsMarked().Value();
    };

    std::vector<LocatedItem> candidates;
    for (const auto& [item, view] : _items.ViewsByModels())
    {
        // An item without a view has no position to measure, and a found one needs no hint.
        if (view && !item->IsSearchedItemFound().Value() && qualifies(*item))
            candidates.push_back({item, view->Transform().Position()});
    }
    // With Skip, an item that is marked does not count, so producers get their turn even while
    // marked items still lie in the field.
    if (!candidates.empty())
        return candidates;

    for (const std::shared_ptr<ProducerModel>& producer : _items.TryGetAllProducers())
    {
        // The position comes from the model, so a producer needs no view to be a candidate.
        if (!producer->AllItemsProduced() && qualifies(*producer))
            candidates.push_back({producer, producer->Position});
    }
    return candidates;
}
}
