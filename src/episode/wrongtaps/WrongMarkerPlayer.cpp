/*
 * Answers each wrong tap with a marker rented from the pool, placed under the tap, played, and
 * returned after a fixed time.
 */
#include "episode/wrongtaps/WrongMarkerPlayer.h"

#include "engine/async/Timers.h"
#include "engine/di/Container.h"

namespace Vasker::Episode
{
namespace
{
// Must outlast the animation; the longest behaviour takes 1 s.
constexpr Seconds MarkerLifetime = 3s;
}

// The lambda keeps both references, so the view factory and the container must outlive the pool.
WrongMarkerPool::WrongMarkerPool(const WrongMarkerViewFactory& views, Container& container)
    : ComponentPool{[&views, &container] { return container.Instantiate(*views.Create()); }}
{
}

WrongMarkerPlayer::WrongMarkerPlayer(IMessageBrokerService& broker, WrongMarkerPool& pool,
                                     const ICamerasProvider& cameras, const WrongMarkerBehaviourFactory& behaviours)
    : MessageReceiver{broker}, _pool{pool}, _cameras{cameras}, _behaviour{behaviours.Create()}
{
}

void WrongMarkerPlayer::Dispose()
{
    // The receiver is shut down before the pool that OnReceive rents from is emptied.
    MessageReceiver::Dispose();
    _pool.Clear();
}

void WrongMarkerPlayer::OnReceive(const MessageWrongTap& message)
{
    const Ref<WrongMarker> marker = _pool.Rent();
    After(MarkerLifetime, [this, marker] { _pool.Return(marker); }).AddTo(Disposable);
    marker->Transform().SetPosition(
        Vector3{_cameras.MainCamera()->ScreenToWorld(message.PointerEventData.Position), 0});
    marker->Play(_behaviour);
}
}
