/*
 * Rents a circle when a view gets marked and returns it when the mark goes.
 */
#include "episode/hints/MarkerViewHolder.h"

#include "engine/di/SceneContainers.h"
#include "episode/hints/FieldHintViewPool.h"

namespace Vasker::Episode
{
void MarkerViewHolder::SetMarkerActive(bool isActive)
{
    // Acts only on a change, so repeated calls neither rent a second circle nor return one twice.
    if (isActive && !_circle)
    {
        _circle = Pool().Rent();
        _circle->Surround(_view, _offset);
    }
    else if (!isActive && _circle)
        Pool().Return(std::exchange(_circle, nullptr));
}

IFieldHintViewPool& MarkerViewHolder::Pool()
{
    // Looked up at first use, then kept.
    if (!_pool)
        _pool = &SceneContainers::Of(*_view.OwningScene()).Resolve<IFieldHintViewPool>();
    return *_pool;
}
}
