/*
 * Builds the tweens for the three marker looks. The two circle looks first make the sprite opaque
 * and set a starting scale, so a marker that has faded out can be played again.
 */
#include "episode/wrongtaps/WrongMarkerBehaviour.h"

#include "engine/animation/Tweens.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
namespace
{
void ShowCircle(const WrongMarkerBehaviour& behaviour, Node& target, const Ref<SpriteRenderer>& circle, float scale)
{
    // Checked before the callers dereference the same Ref to build their tweens.
    if (!circle)
    {
        throw std::invalid_argument{fmt::format(
            "{} animation behaviour for wrong marker circle requires sprite renderer", TypeName(typeid(behaviour)))};
    }
    circle->SetAlpha(1);
    target.SetLocalScale(scale);
}

Tween SpreadAndFade(Node& target, SpriteRenderer& circle, Seconds duration)
{
    return Together(TweenScale(target, 1, duration), TweenAlpha(circle, 0, duration));
}
}

void ThrowUnknown(WrongMarkerType type)
{
    throw std::out_of_range{fmt::format("Wrong marker type {}", static_cast<int>(type))};
}

Tween WrongMarkerDefault::CreateSequence(Node& target, const Ref<SpriteRenderer>&) const
{
    // Taken as the resting scale: from 1 it swells to 1.1, holds, and returns to 1, 0.6 s in all.
    // If read in mid-swell, it would make the swollen size the new rest.
    const Vector3 scale = target.LocalScale();
    return Sequence(TweenScale(target, scale * 1.1f, 0.2s), Interval(0.2s), TweenScale(target, scale, 0.2s));
}

Tween WrongMarkerDecrease::CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const
{
    ShowCircle(*this, target, spriteRenderer, 0.8f);
    // From 0.8 down to 0.6 in 0.1 s, then out to 1 while fading for 0.4 s.
    return Sequence(TweenScale(target, 0.6f, 0.1s), SpreadAndFade(target, *spriteRenderer, 0.4s));
}

Tween WrongMarkerIncrease::CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const
{
    ShowCircle(*this, target, spriteRenderer, 0.5f);
    return SpreadAndFade(target, *spriteRenderer, 1s);
}
}
