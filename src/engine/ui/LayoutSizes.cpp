/*
 * Merges the requests of a node's running layout elements into one set of lengths. Minimum,
 * preferred and flexible are decided separately, so each may come from a different component.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Keeps the length with the highest priority, and among those the largest.
class Bids
{
public:
    void Add(int priority, std::optional<float> length)
    {
        // Pairs compare by priority first and then by length, and an empty best loses to any bid:
        // priority 1 with 50 beats priority 0 with 80.
        if (length)
            _best = std::max(_best, std::optional{std::pair{priority, *length}});
    }

    bool IsEmpty() const { return !_best; }
    float Length() const { return _best ? _best->second : 0; }

private:
    std::optional<std::pair<int, float>> _best;
};
}

std::optional<LayoutSizes> LayoutSizes::Of(const Node& node, Axis axis)
{
    Bids min;
    Bids preferred;
    Bids flexible;
    node.ForEachRunning<ILayoutElement>([&](ILayoutElement& element) {
        const LayoutRequest request = element.Measure(axis);
        min.Add(element.LayoutPriority(), request.Min);
        preferred.Add(element.LayoutPriority(), request.Preferred);
        flexible.Add(element.LayoutPriority(), request.Flexible);
    });

    if (min.IsEmpty() && preferred.IsEmpty() && flexible.IsEmpty())
        return std::nullopt;
    // Preferred never falls below the minimum: 144 and 100 give 144 for both.
    return LayoutSizes{min.Length(), std::max(min.Length(), preferred.Length()), flexible.Length()};
}
}
