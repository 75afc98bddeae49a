/*
 * Makes the marker's holder on first use, at the collider's offset, and keeps it.
 */
#include "episode/items/ItemViewContainer.h"

namespace Vasker::Episode
{
IMarkerViewHolder& ItemViewContainer::MarkerViewHolder()
{
    if (!_markerViewHolder)
        _markerViewHolder.emplace(Transform(), Collider().Offset());
    return *_markerViewHolder;
}
}
