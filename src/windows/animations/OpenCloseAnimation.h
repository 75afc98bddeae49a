#pragma once

#include "engine/base/Seconds.h"
#include "engine/scene/Node.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
enum class AnimationId
{
    None = 0,
    FadeAndScale = 1,
    Fade = 2,
    TranslateFromLeft = 3
};

/// How a window comes and goes. One that is replaced by the other direction, disposed or destroyed never completes.
class IOpenCloseAnimation
{
public:
    virtual ~IOpenCloseAnimation() = default;

    virtual void AnimateOpen(Action onComplete) = 0;
    virtual void AnimateClose(Action onComplete) = 0;
    virtual Seconds OpenDuration() const = 0;
    virtual Seconds CloseDuration() const = 0;
    virtual void Dispose() = 0;
};

class IOpenCloseAnimationsFactory
{
public:
    virtual ~IOpenCloseAnimationsFactory() = default;

    /// Null for None.
    virtual std::unique_ptr<IOpenCloseAnimation> Create(Node& container, AnimationId id) const = 0;
};

class OpenCloseAnimationsFactory final : public IOpenCloseAnimationsFactory
{
public:
    std::unique_ptr<IOpenCloseAnimation> Create(Node& container, AnimationId id) const override;
};
}
