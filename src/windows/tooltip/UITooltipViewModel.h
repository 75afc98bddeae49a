/*
 * Holds what the tooltip says and where, as properties that UITooltip writes and TooltipBinder
 * passes on to the view.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "engine/base/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "windows/Prelude.h"

#include <optional>

namespace Vasker::Windows
{
struct UITooltipViewModel
{
    ReactiveProperty<std::string> Text;
    ReactiveProperty<bool> IsActive;

    /// In the world.
    ReactiveProperty<Vector2> Position;
    ReactiveProperty<std::optional<RewardList>> Rewards;
};
}
