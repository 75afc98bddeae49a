/*
 * Makes the tweens that bring a window in and take it away. The factory picks a subclass by id.
 * The shared base keeps the durations and the one running tween, and asks the subclass only to
 * describe a direction, which the base then starts with the caller's completion attached. Opening
 * fixes the state it starts from, while closing names only where it ends.
 */
#include "windows/animations/OpenCloseAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Vasker::Windows
{
namespace
{
/// Plays one tween at a time. A subclass only describes the two.
class TweenedAnimation : public IOpenCloseAnimation
{
public:
    void AnimateOpen(Action onComplete) final { Play(&TweenedAnimation::Opening, std::move(onComplete)); }
    void AnimateClose(Action onComplete) final { Play(&TweenedAnimation::Closing, std::move(onComplete)); }
    Seconds OpenDuration() const final { return _openDuration; }
    Seconds CloseDuration() const final { return _closeDuration; }
    void Dispose() final { _tween.Dispose(); }

protected:
    TweenedAnimation(Node& window, Seconds openDuration, Seconds closeDuration)
        : _window{&window}, _openDuration{openDuration}, _closeDuration{closeDuration}
    {
    }

    virtual Tween Opening(Node& window) const = 0;
    virtual Tween Closing(Node& window) const = 0;

private:
    // `describe` points to a virtual method, so calling through it reaches the subclass's
    // override.
    void Play(Tween (TweenedAnimation::*describe)(Node&) const, Action onComplete)
    {
        // The old tween has to stop first, or two would drive the same scale, alpha or position at
        // once.
        _tween.Dispose();
        // Without a window there is nothing to animate, so completion is reported at once and the
        // caller is not left waiting.
        if (_window)
            _tween = (this->*describe)(*_window).OnComplete(std::move(onComplete)).Play();
        else if (onComplete)
            onComplete();
    }

    Ref<Node> _window;
    Seconds _openDuration;
    Seconds _closeDuration;
    Subscription _tween;
};

ValueTween<float> Fade(Node& window, float alpha, Seconds duration)
{
    return TweenAlpha(*window.GetOrAddComponent<CanvasGroup>(), alpha, duration);
}

class AnimationFadeAndScale final : public TweenedAnimation
{
public:
    explicit AnimationFadeAndScale(Node& window) : TweenedAnimation{window, 0.5s, 0.25s} {}

private:
    // Opening starts from this scale and closing ends at it.
    static constexpr float SmallestScale = 0.05f;

    Tween Opening(Node& window) const override
    {
        // The starting state is set before the tweens are made, so the window does not show at its
        // full size first.
        window.SetLocalPosition(Vector3{});
        window.SetLocalScale(SmallestScale);
        window.GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        // Both tweens take OpenDuration, so they end together and the pair lasts as long as the
        // base reports.
        return Together(TweenScale(window, 1, OpenDuration()), Fade(window, 1, OpenDuration())).WithEase(Ease::OutExpo);
    }

    Tween Closing(Node& window) const override
    {
        return Together(TweenScale(window, SmallestScale, CloseDuration()), Fade(window, 0, CloseDuration()))
            .WithEase(Ease::InExpo);
    }
};

class AnimationFade final : public TweenedAnimation
{
public:
    explicit AnimationFade(Node& window) : TweenedAnimation{window, 0.45s, 0.3s} {}

private:
    Tween Opening(Node& window) const override
    {
        window.SetLocalPosition(Vector3{});
        // Only the alpha is animated here, so a scale other than 1 would otherwise stay for as
        // long as the window is open.
        window.SetLocalScale(1);
        return Fade(window, 1, OpenDuration()).From(0).WithEase(Ease::OutExpo);
    }

    Tween Closing(Node& window) const override { return Fade(window, 0, CloseDuration()).WithEase(Ease::InExpo); }
};

class AnimationTranslateFromLeft final : public TweenedAnimation
{
public:
    explicit AnimationTranslateFromLeft(Node& window) : TweenedAnimation{window, 0.35s, 0.35s} {}

private:
    static float WidthOf(Node& window) { return window.GetOrAddComponent<RectTransform>()->Size().x; }

    Tween Opening(Node& window) const override
    {
        // A window 800 wide starts at x = -800 and slides to 0. Closing carries it on to 800, so
        // it leaves on the side opposite to where it came in.
        window.SetLocalPosition(Vector3{-WidthOf(window), 0, 0});
        return TweenLocalX(window, 0, OpenDuration());
    }

    Tween Closing(Node& window) const override
    {
        return TweenLocalX(window, WidthOf(window), CloseDuration()).WithEase(Ease::InExpo);
    }
};
}

std::unique_ptr<IOpenCloseAnimation> OpenCloseAnimationsFactory::Create(Node& container, AnimationId id) const
{
    switch (id)
    {
    case AnimationId::FadeAndScale:
        return std::make_unique<AnimationFadeAndScale>(container);
    case AnimationId::Fade:
        return std::make_unique<AnimationFade>(container);
    case AnimationId::TranslateFromLeft:
        return std::make_unique<AnimationTranslateFromLeft>(container);
    // Covers None and any number outside the enum. Callers have to take null as "no animation", as
    // BaseWindow does by finishing its opening or closing at once.
    default:
        return nullptr;
    }
}
}
