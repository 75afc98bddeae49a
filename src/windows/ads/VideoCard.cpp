/*
 * Stands in for a rewarded video with a card that counts down. Play locks touch, loads the card's
 * template, instantiates it and returns what CountDown reports, which is true only when the time
 * runs out. Its guards undo this in reverse on each way out: the card goes first and the touch
 * lock last.
 */
#include "windows/ads/VideoCard.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/di/Container.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<VideoCardView> Registration;

constexpr const char* CardAddress = "VideoCardView";
}

void VideoCardView::ShowTimeLeft(Seconds left, Seconds whole) const
{
    // Rounds up, so 4.2 seconds left reads as 5, and the label never shows 0 while time remains.
    _countdown->SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
    // With 2 of 5 seconds left, the right anchor stands at 1 - 0.4 = 0.6 of the parent's width.
    _progress->SetAnchors({0, 0}, {1 - left / whole, 1});
}

void VideoCardView::DeclareFields(FieldList& fields)
{
    fields.Add("CloseButton", CloseButton).Add("countdown", _countdown).Add("progress", _progress);
}

VideoCardPresenter::VideoCardPresenter(Container& container, IRewardedVideo& sdk, IAssetsProvider& assets,
                                       ITouchLocker& touchLocker, const Input& input)
    : _container{container}, _sdk{sdk}, _assets{assets}, _touchLocker{touchLocker}, _input{input}
{
}

Task<bool> VideoCardPresenter::Play(std::string)
{
    // The lock also keeps the back key from the window beneath.
    _touchLocker.Lock();
    const ScopeExit unlock{[this] { _touchLocker.Unlock(); }};

    IAssetsHolder holder;
    co_await PreloadAssetsAsync(_assets, holder, LoadRequest::CreateSinge(CardAddress, AssetType::SceneObject));
    const Ref<VideoCardView> prefab = GetPrefab<VideoCardView>(_assets, CardAddress);
    if (!prefab)
        co_return false;

    const Ref<VideoCardView> card = _container.Instantiate(*prefab);
    const ScopeExit takeDown{[&card] { card->HostObject().DestroyImmediate(); }};
    co_return co_await CountDown(card);
}

Task<bool> VideoCardPresenter::CountDown(Ref<VideoCardView> card) const
{
    bool isClosed = false;
    // Declared after the flag, so it is destroyed before the flag that its handler writes to.
    const Subscription closing = card->CloseButton->Clicked().Subscribe([&isClosed] { isClosed = true; });
    for (Seconds left = Length; left > 0s; left -= Seconds{FrameLoop::Current().DeltaTime(TimeKind::Real)})
    {
        card->ShowTimeLeft(left, Length);
        // A close is looked for after the wait but before the frame's time is taken off, so a
        // press in the last frame still gives false.
        co_await NextFrame();
        if (isClosed || _input.BackWentDown())
            co_return false;
    }
    co_return true;
}
}
