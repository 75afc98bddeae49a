#pragma once

#include "engine/ui/Image.h"
#include "tutorials/overlay/DescriptionView.h"
#include "tutorials/overlay/TutorialHandView.h"
#include "tutorials/overlay/TutorialMask.h"

namespace Vasker::Tutorials
{
/// The overlay's parts. While it is up, it keeps the darkening over the whole screen.
class TutorialViewRoot final : public Component, public ILateUpdatable
{
public:
    /// These two arrange the darkening and the mask, and leave it to the caller to show the darkening.
    void CutHole(Vector2 worldPosition, float scale);
    void CloseHole();

    bool HasHole() const { return TutorialMask->HostObject().IsActive(); }
    RectTransform& Rectangle() const { return *Canvas->Transform().Rectangle(); }

    Ref<Image> Darken;
    Ref<Tutorials::DescriptionView> DescriptionView;
    Ref<Vasker::Engine::Canvas> Canvas;
    Ref<Tutorials::TutorialHandView> TutorialHandView;
    Ref<Tutorials::TutorialMask> TutorialMask;

private:
    void DeclareFields(FieldList& fields) override;
    void LateUpdate() override { CoverScreen(); }

    void PutDarkenUnder(Node& parent);
    void CoverScreen();
};
}
