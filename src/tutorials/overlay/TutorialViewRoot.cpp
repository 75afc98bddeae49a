/*
 * Moves one darkening between two parents: under the mask it has a hole, under the canvas it
 * covers everything. CutHole can be called again to move or resize the hole. With either parent,
 * the darkening's size is worked out afresh.
 */
#include "tutorials/overlay/TutorialViewRoot.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Vasker::Tutorials
{
namespace
{
const Registered<TutorialViewRoot> Registration;

/// The darkening is scaled along with the hole, and would vanish with it.
constexpr float SmallestHoleScale = 0.01f;

/// So that rounding leaves no bright edge.
constexpr float Overhang = 1.05f;
}

void TutorialViewRoot::CutHole(Vector2 worldPosition, float scale)
{
    Node& mask = TutorialMask->Transform();
    mask.SetPosition(worldPosition);
    mask.SetLocalScale({Vector2{std::max(scale, SmallestHoleScale)}, 1});
    mask.SetActive(true);
    PutDarkenUnder(TutorialMask->MaskCircle->Transform());
}

void TutorialViewRoot::CloseHole()
{
    // Moved out first, or it would be switched off along with the mask.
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

void TutorialViewRoot::PutDarkenUnder(Node& parent)
{
    Node& darken = Darken->Transform();
    darken.SetParent(&parent, Keep::LocalPlacement);
    darken.SetAsFirstSibling();
    darken.SetLocalPosition(Vector3{0});
    darken.SetLocalScale(1);
    // Last, because the size depends on the position and scale set above.
    CoverScreen();
}

void TutorialViewRoot::CoverScreen()
{
    // The screen in the darkening's own space, where a hole scaled to 0.5 doubles the numbers.
    // From -800 to 200 the farther side counts: 800 * 2 * 1.05 = 1680.
    const Rect screen = Darken->Transform().LocalToWorld().Inverse().Apply(Rectangle().WorldRect());
    Darken->Rectangle().SetSize(glm::max(-screen.Min, screen.Max) * 2.0f * Overhang);
}
}
