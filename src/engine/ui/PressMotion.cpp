/*
 * Puts the face at its resting place and size, changed by the depth.
 */
#include "engine/ui/PressMotion.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace Vasker::Engine
{
void PressMotion::DeclareFields(FieldList& fields)
{
    fields.Add("face", _face).Add("pressOffset", _offset).Add("pressScale", _scale);
}

void PressMotion::Show(float depth)
{
    if (!_face)
        return;

    Node& node = _face->Transform();
    // Counted from rest, so repeated calls do not add up; by default, depth 0.5 moves it by -4.
    _facePosition.Shown = _facePosition.RestingValue(_face->AnchoredPosition()) + _offset * depth;
    _faceScale.Shown = _faceScale.RestingValue(node.LocalScale()) * std::lerp(1.0f, _scale, depth);
    _face->SetAnchoredPosition(*_facePosition.Shown);
    node.SetLocalScale(*_faceScale.Shown);
}
}
