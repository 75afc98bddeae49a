#pragma once

#include "data/episodes/IItemViewContainer.h"
#include "episode/hints/MarkerViewHolder.h"
#include "episode/items/TappableView.h"

namespace Vasker::Episode
{
/// Base of the views that hold something to search for, and that a hint can point out.
class ItemViewContainer : public TappableView, public IItemViewContainer
{
public:
    const std::string& ID() const final { return TappableView::ID(); }
    void SetID(std::string id) final { TappableView::SetID(std::move(id)); }
    Node& Transform() const final { return HostObject(); }

    IMarkerViewHolder& MarkerViewHolder();

private:
    std::optional<Episode::MarkerViewHolder> _markerViewHolder;
};
}
