#pragma once

#include "episode/items/IEpisodeItemsProvider.h"

namespace Vasker::Episode
{
class ItemViewContainer;

struct LocatedItem
{
    /// An item or a producer.
    std::shared_ptr<IMarkableModel> Model;
    Vector2 Position;
};

/// Picks something that is left to find. A producer that still hides an item is picked only when no item in the field
/// qualifies. Of two at the same distance, the one that was set up first wins. Positions are in the world.
class IEpisodeItemLocator
{
public:
    virtual ~IEpisodeItemLocator() = default;

    virtual std::optional<LocatedItem> FindNearestUnmarked(Vector2 position) const = 0;

    /// Marked or not.
    virtual std::optional<LocatedItem> FindFarthest(Vector2 position) const = 0;

    /// Logs a warning and gives the origin for a model without a view.
    virtual Vector2 GetPositionFor(const IMarkableModel& model) const = 0;

    /// The same, but for the middle of what takes its taps, where a view's position is at its foot.
    virtual Vector2 GetTapPointFor(const IMarkableModel& model) const = 0;
};

class EpisodeItemLocator final : public IEpisodeItemLocator
{
public:
    explicit EpisodeItemLocator(const IEpisodeItemsProvider& items) : _items{items} {}

    std::optional<LocatedItem> FindNearestUnmarked(Vector2 position) const override;
    std::optional<LocatedItem> FindFarthest(Vector2 position) const override;
    Vector2 GetPositionFor(const IMarkableModel& model) const override;
    Vector2 GetTapPointFor(const IMarkableModel& model) const override;

private:
    enum class Marked
    {
        Skip,
        Include
    };

    Ref<ItemViewContainer> ViewOf(const IMarkableModel& model) const;
    std::vector<LocatedItem> Candidates(Marked marked) const;

    const IEpisodeItemsProvider& _items;
};
}
