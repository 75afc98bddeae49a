/*
 * Lifts an element by giving it a canvas of its own with overridden sorting, and undoes that from
 * what the constructor recorded. Canvases and sorting groups inside it change layer along with it
 * but keep their order.
 */
#include "tutorials/overlay/UIHighlightable.h"

#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Vasker::Tutorials
{
namespace
{
/// At once, so that the element can be lifted again in the same frame.
template <class T>
void Remove(Node& element)
{
    if (const Ref<T> component = element.GetComponent<T>())
        component->DestroyImmediate();
}
}

UIHighlightable::UIHighlightable(Node& element) : _element{&element}
{
    for (const Ref<Canvas>& canvas : element.GetComponentsInChildren<Canvas>(Inactive::Include))
    {
        // The search returns the element's own canvas too. That one needs its order restored as
        // well as its layer, so it is kept apart from the children.
        if (&canvas->HostObject() == &element)
            _sortingInfoInitial = {canvas->SortingLayerName(), canvas->SortingOrder()};
        else
            _childrenCanvases.push_back({canvas, canvas->SortingLayerName()});
    }
    // There is no such test here, so a sorting group on the element itself moves with the rest.
    for (const Ref<SortingGroup>& group : element.GetComponentsInChildren<SortingGroup>(Inactive::Include))
        _childrenSortingGroups.push_back({group, group->SortingLayerName()});
}

// May be called repeatedly: the components are added once, and the initial values were taken at
// construction, so they are not overwritten.
void UIHighlightable::Highlight(const SortingInfo& info)
{
    if (!_element)
        return;

    const Ref<Canvas> canvas = _element->GetOrAddComponent<Canvas>();
    // A canvas of its own needs its own raycaster, or the element would not receive taps.
    _element->GetOrAddComponent<GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(info.SortingLayerName);
    canvas->SetSortingOrder(info.SortingOrder);
    SetChildrenLayer(info.SortingLayerName);
}

void UIHighlightable::Unhighlight()
{
    if (!_element)
        return;

    if (_sortingInfoInitial)
        Highlight(*_sortingInfoInitial);
    else
    {
        // Taken off in the reverse order of their adding.
        Remove<GraphicRaycaster>(*_element);
        Remove<Canvas>(*_element);
    }
    // Has to come last, because Highlight above has just put the children on the element's own
    // layer, which need not be theirs.
    SetChildrenLayer(std::nullopt);
}

void UIHighlightable::SetChildrenLayer(const std::optional<std::string>& layerName) const
{
    for (const std::vector<SortedChild>* children : {&_childrenCanvases, &_childrenSortingGroups})
    {
        for (const auto& [child, initialLayerName] : *children)
        {
            if (child)
                child->SetSortingLayer(layerName.value_or(initialLayerName));
        }
    }
}
}
