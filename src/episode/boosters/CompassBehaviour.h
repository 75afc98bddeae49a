#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/async/FrameLoop.h"
#include "episode/boosters/BoosterBehaviour.h"
#include "episode/boosters/CompassOnFieldView.h"
#include "episode/hud/HudFacade.h"

namespace Vasker::Episode
{
class ICamerasProvider;
class IEpisodeItemLocator;

/// The part of the screen that the compass keeps to. Points are in the world.
struct CompassFieldArea
{
    Vector2 Clamp(Vector2 point) const;

    /// The shortest move that takes the box into the area.
    Vector2 WayInside(const Rect& box) const;

    Ref<RectTransform> Area;
};

/// Shows a compass for a while, which leads the way to the farthest thing that is left to find.
class CompassBehaviour final : public BaseBoosterBehaviour, public ITickable
{
public:
    /// Shares of the remaining way, per second.
    static constexpr float SpeedRotation = 3;
    static constexpr float MoveLerpSpeed = 10;

    static constexpr Seconds CompassDuration = 12s;

    CompassBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken,
                     IAssetsProvider& assets, Ref<HudFacade> hud, const ICamerasProvider& cameras,
                     const IEpisodeItemLocator& locator, const FrameLoop& frames);

    bool CanExecute() const override { return !_isExecuting; }
    Task<> Execute() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void CreateView();
    void Stop();
    void ChooseTarget();
    void ChooseAnotherIfTargetIs(const IMarkableModel& done);
    void TurnTowards(Vector2 target);
    void GlideUpTo(Vector2 target);
    float ShareAt(float speed) const;

    IAssetsProvider& _assets;
    CompassFieldArea _fieldArea;
    const ICamerasProvider& _cameras;
    const IEpisodeItemLocator& _locator;
    const FrameLoop& _frames;

    Ref<CompassOnFieldView> _view;
    bool _isExecuting = false;

    /// Null unless it runs and something is left to find.
    std::shared_ptr<IMarkableModel> _target;
    Subscription _hiding;
};
}
