#pragma once

#include "episode/boosters/BoosterBehaviour.h"

namespace Vasker::Episode
{
class ICameraFocusService;
class ICamerasProvider;
class IEpisodeItemLocator;

/// Marks the nearest thing that has no mark yet, or else the farthest, and takes the camera there.
class ClassicHintBehaviour final : public BaseBoosterBehaviour
{
public:
    static constexpr float NormalizedCameraSizeBetweenMinAndMax = 0.3f;
    static constexpr Seconds Duration = 0.5s;

    ClassicHintBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken,
                         const ICamerasProvider& cameras, ICameraFocusService& focus,
                         const IEpisodeItemLocator& locator);

    Task<> Execute() override;

private:
    const ICamerasProvider& _cameras;
    ICameraFocusService& _focus;
    const IEpisodeItemLocator& _locator;
};
}
