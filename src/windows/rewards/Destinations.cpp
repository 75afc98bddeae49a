/*
 * Picks a point on the edge of the screen by the reward's type, then maps it to the world through
 * the main camera or a rectangle.
 */
#include "windows/rewards/Destinations.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/render/Camera.h"

namespace Vasker::Windows
{
namespace
{
Vector2 ViewportPointFor(const IReward& reward)
{
    // Viewport y runs from 0 at the bottom to 1 at the top: a RewardCurrency gives (0.5, 1), a
    // booster (0.5, 0).
    return {0.5f, dynamic_cast<const RewardCurrency*>(&reward) ? 1 : 0};
}
}

Vector2 EffectsReceiveRewardsParticlesDestination::GetDestinationWorldPosition(const IReward& reward) const
{
    return Camera::MainOf(_scenes.Active())->ViewportToWorld(ViewportPointFor(reward));
}

Vector2 EffectsReceiveRewardsParticlesDestination::GetDestinationForRect(const IReward& reward,
                                                                         const RectTransform& parentRect) const
{
    return WorldPositionForNormalizedPointInRect(parentRect, ViewportPointFor(reward));
}
}
