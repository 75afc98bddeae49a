/*
 * Fades a black panel between clear and 0.7 alpha, holding the running fade so that setting an
 * alpha outright can stop it.
 */
#include "windows/factory/Darken.h"

#include "core/extensions/ColorExtensions.h"
#include "engine/animation/Tweens.h"

namespace Vasker::Windows
{
namespace
{
constexpr Color BaseColor{0, 0, 0, 1};
constexpr float ShownAlpha = 0.7f;
}

void Darken::AnimateShow(Seconds duration)
{
    // With no duration the panel goes straight to 0.7; otherwise it starts clear and the tween
    // takes it there.
    SetAlpha(duration > 0s ? 0 : ShownAlpha);
    if (duration > 0s)
        _tween = TweenAlpha(*_image, ShownAlpha, duration).Play();
}

void Darken::AnimateHide(Seconds duration)
{
    _tween = TweenAlpha(*_image, 0, duration).OnComplete([this] { HostObject().Destroy(); }).Play();
}

void Darken::SetAlpha(float alpha)
{
    _tween.Dispose();
    _image->SetColor(WithAlpha(BaseColor, alpha));
}

void Darken::AddRequiredComponents()
{
    _image = HostObject().GetOrAddComponent<Image>();
}
}
