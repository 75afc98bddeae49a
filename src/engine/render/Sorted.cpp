/*
 * Turns the names of sorting layers into ranks counted from "Default" and back, and reports when a
 * component's place in the order may have changed. Both directions read the current engine's list,
 * so it must hold "Default". The setters and changed fields all end in InvalidateOrder, which
 * tells the renderer only while the node is active in the hierarchy.
 */
#include "engine/render/Sorted.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const std::vector<std::string>& LayerNames()
{
    return CurrentEngine().Rendering().SortingLayers();
}

int IndexOfLayer(std::string_view name)
{
    const std::vector<std::string>& names = LayerNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::invalid_argument{"There is no sorting layer \"" + std::string{name} + "\""};
    return static_cast<int>(found - names.begin());
}
}

SortingLayer SortingLayer::Named(std::string_view name)
{
    // With the layers "Back", "Default" and "Front", these get -1, 0 and 1.
    return {IndexOfLayer(name) - IndexOfLayer("Default")};
}

const std::string& SortingLayer::Name() const
{
    return LayerNames().at(IndexOfLayer("Default") + Rank);
}

void ParseField(std::string_view text, SortingLayer& value)
{
    value = SortingLayer::Named(text);
}

FieldValue InspectField(SortingLayer value)
{
    return {value.Name()};
}

void Sorted::SetSortingLayer(std::string_view name)
{
    _layer = SortingLayer::Named(name);
    InvalidateOrder();
}

void Sorted::SetSortingOrder(int order)
{
    _order = order;
    InvalidateOrder();
}

void Sorted::DeclareFields(FieldList& fields)
{
    fields.Add("sortingLayer", _layer).Add("sortingOrder", _order);
}

void Sorted::OnFieldsChanged()
{
    // An animated colour comes here in every frame, and must not have everything sorted anew.
    const std::pair place{_layer, _order};
    if (std::exchange(_placeAtLastChange, place) != place)
        InvalidateOrder();
}

void Sorted::InvalidateOrder()
{
    // The setters don't pass through OnFieldsChanged, so the place is noted here too. Otherwise
    // the next animated colour would look like a move.
    _placeAtLastChange = {_layer, _order};
    if (HostObject().IsActiveInHierarchy())
        CurrentEngine().Rendering().InvalidateOrder();
}
}
