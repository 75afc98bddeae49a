#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/device/RewardedVideo.h"
#include "engine/di/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Windows
{
/// Covers the screen in place of a video, and counts the seconds down.
class VideoCardView final : public Component
{
public:
    void ShowTimeLeft(Seconds left, Seconds whole) const;

    Ref<Button> CloseButton;

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Label> _countdown;

    /// Stretches across its parent as the time passes.
    Ref<RectTransform> _progress;
};

/// Plays the rewarded videos of a device that has none. Like a real video's player, the card is no window of the game:
/// it stands above them all, and touch is locked beneath it.
class VideoCardPresenter final : public IRewardedVideoPresenter, public IContainerInitializable, public IDisposable
{
public:
    static constexpr Seconds Length = 5s;

    VideoCardPresenter(Container& container, IRewardedVideo& sdk, IAssetsProvider& assets, ITouchLocker& touchLocker,
                       const Input& input);

    void Initialize() override { _attachment = _sdk.Attach(*this); }
    void Dispose() override { _attachment.Dispose(); }

    /// False when the player closes the card, by its button or the back key.
    Task<bool> Play(std::string placement) override;

private:
    Task<bool> CountDown(Ref<VideoCardView> card) const;

    Container& _container;
    IRewardedVideo& _sdk;
    IAssetsProvider& _assets;
    ITouchLocker& _touchLocker;
    const Input& _input;
    Subscription _attachment;
};
}
