#include "tutorials/overlay/TutorialViewRoot.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Vasker::Tutorials
{
namespace
{
const Registered<TutorialMask> MaskRegistration;
const Registered<TutorialViewRoot> RootRegistration;

/// The darkening is scaled along with the hole, and would vanish with it.
constexpr float SmallestHoleScale = 0.01f;

/// So that rounding leaves no bright edge.
constexpr float Overhang = 1.05f;
}

void TutorialMask::DeclareFields(FieldList& fields)
{
    fields.Add("MaskCircle", MaskCircle).Add("VisibleDecor", VisibleDecor);
}

void TutorialViewRoot::CutHole(Vector2 worldPosition, float scale)
{
    Node& mask = TutorialMask->Transform();
    _holePoint = worldPosition;
    mask.SetPosition(worldPosition);
    mask.SetLocalScale({Vector2{std::max(scale, SmallestHoleScale)}, 1});
    mask.SetActive(true);
    PutDarkenUnder(TutorialMask->MaskCircle->Transform());
}

void TutorialViewRoot::CloseHole()
{
    PutDarkenUnder(Canvas->Transform());
    TutorialMask->HostObject().SetActive(false);
}

void TutorialViewRoot::DeclareFields(FieldList& fields)
{
    fields.Add("Darken", Darken)
        .Add("DescriptionView", DescriptionView)
        .Add("Canvas", Canvas)
        .Add("TutorialHandView", TutorialHandView)
        .Add("TutorialMask", TutorialMask);
}

void TutorialViewRoot::LateUpdate()
{
    if (HasHole())
        FollowHolePoint();
    CoverScreen();
}

void TutorialViewRoot::PutDarkenUnder(Node& parent)
{
    Node& darken = Darken->Transform();
    darken.SetParent(&parent, Keep::LocalPlacement);
    darken.SetAsFirstSibling();
    darken.SetLocalPosition(Vector3{0});
    darken.SetLocalScale(1);
    CoverScreen();
}

void TutorialViewRoot::CoverScreen()
{
    const Rect screen = Darken->Transform().LocalToWorld().Inverse().Apply(Rectangle().WorldRect());
    Darken->Rectangle().SetSize(glm::max(-screen.Min, screen.Max) * 2.0f * Overhang);
}

// A resized window shifts the field under the overlay, and the hole is the player's only way on.
void TutorialViewRoot::FollowHolePoint()
{
    Node& mask = TutorialMask->Transform();
    const Vector3 before = mask.LocalPosition();
    mask.SetPosition(_holePoint);

    Node& hand = TutorialHandView->Transform();
    hand.SetLocalPosition(hand.LocalPosition() + (mask.LocalPosition() - before));
    TutorialHandView->KeepInSight(Rectangle().LocalRect());
}
}
