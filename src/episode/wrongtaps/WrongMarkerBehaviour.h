#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
enum class WrongMarkerType
{
    Default = 0,
    CircleDecreasing = 1,
    CircleIncreasing = 2
};

/// For a value that is none of the above.
[[noreturn]] void ThrowUnknown(WrongMarkerType type);

/// How a marker appears. It keeps no state, so one serves all markers.
class WrongMarkerBehaviour
{
public:
    virtual ~WrongMarkerBehaviour() = default;

    /// Also puts the marker into its first pose.
    virtual Tween CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const = 0;
};

/// Swells once and stays.
class WrongMarkerDefault final : public WrongMarkerBehaviour
{
public:
    Tween CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const override;
};

/// Shrinks a little, then spreads and fades. It throws without a sprite renderer, as the next one does.
class WrongMarkerDecrease final : public WrongMarkerBehaviour
{
public:
    Tween CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const override;
};

/// Spreads and fades like a ripple.
class WrongMarkerIncrease final : public WrongMarkerBehaviour
{
public:
    Tween CreateSequence(Node& target, const Ref<SpriteRenderer>& spriteRenderer) const override;
};
}
