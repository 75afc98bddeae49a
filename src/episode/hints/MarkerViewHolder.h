#pragma once

#include "engine/scene/Node.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class CircleHintView;
class IFieldHintViewPool;

class IMarkerViewHolder
{
public:
    virtual ~IMarkerViewHolder() = default;

    virtual void SetMarkerActive(bool isActive) = 0;
};

/// Puts a circle from the scene's pool on a view. A circle that is still there is destroyed with the view.
class MarkerViewHolder final : public IMarkerViewHolder
{
public:
    /// `offset` is in the view's own space.
    MarkerViewHolder(Node& view, Vector2 offset) : _view{view}, _offset{offset} {}

    void SetMarkerActive(bool isActive) override;

private:
    IFieldHintViewPool& Pool();

    Node& _view;
    Vector2 _offset;
    IFieldHintViewPool* _pool = nullptr;
    Ref<CircleHintView> _circle;
};
}
