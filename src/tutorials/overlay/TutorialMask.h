#pragma once

#include "engine/ui/Image.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
/// The hole: a darkening under its circle is shown, and hit, everywhere but inside that.
class TutorialMask final : public Component
{
public:
    Ref<Image> MaskCircle;
    Ref<Node> VisibleDecor;

private:
    void DeclareFields(FieldList& fields) override;
};
}
