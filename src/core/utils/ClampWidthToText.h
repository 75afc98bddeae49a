#pragma once

#include "core/Prelude.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutElement.h"

namespace Vasker::Core
{
/// Has its node ask layout for the width of the first label under it, kept between `minWidth` and `maxWidth`.
class ClampWidthToText final : public Component, public ILateUpdatable
{
private:
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void Awake() override;
    void LateUpdate() override;

    float _minWidth = 600;
    float _maxWidth = 1100;
    Ref<LayoutElement> _layout;
    Ref<Label> _text;
};
}
