#pragma once

#include "engine/base/Seconds.h"
#include "engine/ui/Image.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// Dims what lies under a window, and keeps pointers from it however clear it is.
class Darken final : public Component
{
public:
    void AnimateShow(Seconds duration);

    /// Destroys its node at the end.
    void AnimateHide(Seconds duration);

    /// Stops a fade.
    void SetAlpha(float alpha);

private:
    void AddRequiredComponents() override;
    void OnDestroy() override { _tween.Dispose(); }

    Ref<Image> _image;
    Subscription _tween;
};
}
