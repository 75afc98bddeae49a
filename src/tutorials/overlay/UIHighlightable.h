#pragma once

#include "engine/render/Sorted.h"
#include "engine/scene/Node.h"
#include "tutorials/Prelude.h"

#include <optional>

namespace Vasker::Tutorials
{
namespace SortingLayers
{
/// The darkening has order 0 in it, and the bubble, the hand and the reward have 100.
constexpr const char* Tutorial = "Tutorial";
}

struct SortingInfo
{
    std::string SortingLayerName;
    int SortingOrder = 0;
};

class IHighlightable
{
public:
    virtual ~IHighlightable() = default;

    virtual void Highlight(const SortingInfo& info) = 0;
    virtual void Unhighlight() = 0;
};

/// Lifts a UI element above the darkening, where it stays bright and can be tapped. Canvases and sorting groups
/// that are put under it after construction are left alone.
class UIHighlightable final : public IHighlightable
{
public:
    explicit UIHighlightable(Node& element);

    // Neither does anything for an element that has gone.
    void Highlight(const SortingInfo& info) override;
    void Unhighlight() override;

private:
    /// A canvas or a sorting group within the element.
    struct SortedChild
    {
        Ref<Sorted> Child;
        std::string InitialLayerName;
    };

    /// Puts those that still exist on that layer, or without one back on their own.
    void SetChildrenLayer(const std::optional<std::string>& layerName) const;

    Ref<Node> _element;

    /// Absent when it had no canvas.
    std::optional<SortingInfo> _sortingInfoInitial;
    std::vector<SortedChild> _childrenCanvases;
    std::vector<SortedChild> _childrenSortingGroups;
};
}
