#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vasker::Engine
{
struct FieldValue;

/// One of the engine's sorting layers, as the distance from "Default": those behind it are below 0.
struct SortingLayer
{
    /// Throws std::invalid_argument for a name that EngineOptions does not list.
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;

    auto operator<=>(const SortingLayer&) const = default;

    int Rank = 0;
};

void ParseField(std::string_view text, SortingLayer& value);
FieldValue InspectField(SortingLayer value);

/// Base of what claims a place in the one order of drawing and hitting, whose rules DrawOrder gives.
class Sorted : public Component
{
public:
    SortingLayer Layer() const { return _layer; }
    const std::string& SortingLayerName() const { return _layer.Name(); }
    void SetSortingLayer(std::string_view name);

    /// Within the layer; higher is in front.
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);

protected:
    /// "sortingLayer" and "sortingOrder".
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    void InvalidateOrder();

private:
    SortingLayer _layer;
    int _order = 0;
    std::pair<SortingLayer, int> _placeAtLastChange;
};
}
