/*
 * Steers a pointer on the field towards a target. Execute shows the view, starts the timer that
 * will call Stop and picks the target; from then on Tick turns the view and glides it, reading the
 * target's position afresh each time. Messages about the target's model lead to a new choice,
 * while the timer, a solved episode or Dispose end the run through Stop. Tick depends on _target,
 * and Execute on _isExecuting.
 */
#include "episode/boosters/CompassBehaviour.h"

#include "engine/async/Timers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/camera/MoveUtils.h"
#include "episode/hints/EpisodeItemLocator.h"

#include <glm/common.hpp>

namespace Vasker::Episode
{
namespace
{
constexpr Vector3 ViewScale{90, 90, 0};

/// How far short of its target it stops, in world units per unit of the camera's size: always as far on the screen.
constexpr float GapPerCameraSize = 1.97f / 14;
}

Vector2 CompassFieldArea::Clamp(Vector2 point) const
{
    const Rect area = Area->WorldRect();
    return {MoveUtils::ClampLowerFirst(point.x, area.Min.x, area.Max.x),
            MoveUtils::ClampLowerFirst(point.y, area.Min.y, area.Max.y)};
}

Vector2 CompassFieldArea::WayInside(const Rect& box) const
{
    // For an area from 0 to 10 and a box from 8 to 12, the first term is max(0 - 8, 0) = 0 and the
    // second min(10 - 12, 0) = -2, so the box moves back by 2. A box that is already inside gives
    // zero.
    const Rect area = Area->WorldRect();
    return glm::max(area.Min - box.Min, 0.0f) + glm::min(area.Max - box.Max, 0.0f);
}

CompassBehaviour::CompassBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken,
                                   IAssetsProvider& assets, Ref<HudFacade> hud, const ICamerasProvider& cameras,
                                   const IEpisodeItemLocator& locator, const FrameLoop& frames)
    : BaseBoosterBehaviour{broker, sceneToken}, _assets{assets}, _fieldArea{hud->FieldSafeArea}, _cameras{cameras},
      _locator{locator}, _frames{frames}
{
}

Task<> CompassBehaviour::Execute()
{
    // A call during a run neither restarts the timer nor changes the target.
    if (_isExecuting)
        co_return;
    if (!_view)
        CreateView();

    _isExecuting = true;
    _view->HostObject().SetActive(true);
    // Kept in a field so that Stop can drop it; otherwise the timer of a run that ended early
    // could cut the next one short.
    _hiding = After(CompassDuration, [this] { Stop(); });
    ChooseTarget();
}

void CompassBehaviour::Initialize()
{
    BaseBoosterBehaviour::Initialize();
    Broker.Receive<MessageItemFound>()
        .Subscribe([this](const MessageItemFound& found) { ChooseAnotherIfTargetIs(*found.SearchedItemModel); })
        .AddTo(Disposable);
    // Compares the producer's model, not the item's: a compass that leads to a producer chooses
    // again once that has given something.
    Broker.Receive<EpisodeItemProducedMessage>()
        .Subscribe([this](const EpisodeItemProducedMessage& given) { ChooseAnotherIfTargetIs(*given.ProducerModel); })
        .AddTo(Disposable);
    Broker.Receive<MessageEpisodeSolved>().Subscribe([this] { Stop(); }).AddTo(Disposable);
}

void CompassBehaviour::Tick()
{
    if (!_target)
        return;
    const Vector2 target = _locator.GetPositionFor(*_target);
    // The turn goes first, as GlideUpTo places the compass by the heading set here.
    TurnTowards(target);
    GlideUpTo(target);
}

void CompassBehaviour::Dispose()
{
    BaseBoosterBehaviour::Dispose();
    Stop();
}

void CompassBehaviour::CreateView()
{
    Node& source = _assets.GetAsset<Template>("CompassOnField")->Root();
    _view = Instantiate(source, _fieldArea.Area->HostObject())->GetComponent<CompassOnFieldView>();
    _view->Transform().SetLocalScale(ViewScale);
}

void CompassBehaviour::Stop()
{
    _hiding.Dispose();
    _isExecuting = false;
    _target.reset();
    // Stop can come before the first run, when there is no view yet.
    if (_view)
        _view->HostObject().SetActive(false);
}

void CompassBehaviour::ChooseTarget()
{
    // Measured from the camera, not from the compass. If nothing is left, the target becomes null
    // and the compass stays on show, unmoving, until Stop.
    const auto farthest = _locator.FindFarthest(Vector2{_cameras.MainCamera()->Transform().Position()});
    _target = farthest ? farthest->Model : nullptr;
}

void CompassBehaviour::ChooseAnotherIfTargetIs(const IMarkableModel& done)
{
    // Without a target this compares null with the address of a real object, so messages between
    // runs choose nothing.
    if (_target.get() == &done)
        ChooseTarget();
}

void CompassBehaviour::TurnTowards(Vector2 target)
{
    // The way keeps its length, so a distant target turns the compass faster. From a heading of
    // (1, 0) with a share of 0.05, a way of (0, 10) gives (0.95, 0.5), about 28 degrees, but (0,
    // 1) gives only about 3.
    const Vector2 way = target - Vector2{_view->Transform().Position()};
    _view->PointAlong(glm::mix(_view->Heading(), way, ShareAt(SpeedRotation)));
}

void CompassBehaviour::GlideUpTo(Vector2 target)
{
    Node& node = _view->Transform();
    const Vector2 heading = _view->Heading();
    const Vector2 wanted = target - heading * (GapPerCameraSize * _cameras.MainCamera()->OrthographicSize());
    const Vector2 allowed = heading + _fieldArea.Clamp(wanted - heading);
    node.SetPosition(glm::mix(Vector2{node.Position()}, allowed, ShareAt(MoveLerpSpeed)));

    // So far only the point a unit behind it is in the area, and at a close zoom a unit is most of the compass.
    node.SetPosition(Vector2{node.Position()} + _fieldArea.WayInside(_view->Extent()));
}

float CompassBehaviour::ShareAt(float speed) const
{
    // Capped at 1, so that a long frame lands on the goal and not beyond it: at a speed of 10, a
    // frame of 0.02 s gives 0.2, and one of 0.2 s gives 2, cut to 1.
    return std::min(_frames.DeltaTime() * speed, 1.0f);
}
}
