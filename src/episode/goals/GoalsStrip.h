#pragma once

#include "engine/ui/ScrollRect.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// On the goals' scroll view, whose content is its child: gives the slots a width at which they either fill the view,
/// or leave the last one in sight cut in half, so that the player sees that there are more.
///
/// | MinPitch, MaxPitch    | the limits of a slot's width together with its gap       |
/// | Gap                   | the content's spacing, and twice its padding at each end |
/// | MoreBefore, MoreAfter | shown while slots lie beyond the left or the right edge  |
class GoalsStrip final : public Component, public ILateUpdatable
{
private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override { _scroll = HostObject().GetComponent<ScrollRect>(); }
    void OnRectChanged() override { FitSlots(); }
    void OnChildRectChanged() override { FitSlots(); }
    void LateUpdate() override;

    void FitSlots();
    float PitchFor(float slotCount) const;

    float _minPitch = 160;
    float _maxPitch = 200;
    float _gap = 0;
    Ref<Node> _moreBefore;
    Ref<Node> _moreAfter;
    Ref<ScrollRect> _scroll;
};
}
