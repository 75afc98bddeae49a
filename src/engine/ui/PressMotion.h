#pragma once

#include "engine/scene/RectTransform.h"

namespace Vasker::Engine
{
/// Moves a control's face by "pressOffset" and scales it by "pressScale" as the control is pressed.
class PressMotion
{
public:
    void DeclareFields(FieldList& fields);

    /// Empty for a control that only changes colour.
    const Ref<RectTransform>& Face() const { return _face; }

    /// From 0 at rest to 1 when pressed.
    void Show(float depth);

private:
    /// A value of the face that is on loan. If somebody else sets it meanwhile, as a layout may, theirs is kept.
    template <class T>
    struct Borrowed
    {
        T RestingValue(T current)
        {
            if (current != Shown)
                AtRest = current;
            return AtRest;
        }

        T AtRest;
        std::optional<T> Shown;
    };

    Ref<RectTransform> _face;
    Vector2 _offset{0, -8};
    float _scale = 0.96f;

    Borrowed<Vector2> _facePosition;
    Borrowed<Vector3> _faceScale;
};
}
