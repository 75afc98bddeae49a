#pragma once

#include "engine/animation/Animator.h"
#include "tutorials/overlay/ITutorialViewRootController.h"

namespace Vasker::Tutorials
{
/// The pointing hand. Its fingertip is its node's origin, and unturned it points up.
class TutorialHandView final : public Component
{
public:
    void Animate(HandAnimation handAnimation);

    /// Leaves the hand where it is.
    void Stop() { _motion = {}; }

    /// Where the right edge of `room`, in the parent's space, would cut the glove off, has it reach down from above.
    void KeepInSight(const Rect& room);

private:
    void DeclareFields(FieldList& fields) override;
    void OnDisable() override;

    void MoveBackAndForward();
    void TapRepeatedly();
    void Drag();

    Ref<Animator> _animator;

    /// Turns the glove about its fingertip.
    Ref<Node> _swivel;

    /// How far to the side of its fingertip the glove needs room.
    float _reach = 0;
    Subscription _motion;
};
}
