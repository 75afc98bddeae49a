#pragma once

#include "core/phases/Participants.h"

namespace Vasker::Core
{
/// Runs once the common assets are loaded, on every pass through the start.
struct PreloaderInitializeState final : IExecutionState
{
};

/// Runs when the developer's panel has been applied.
struct DebugSettingsAppliedInitializeState final : IExecutionState
{
};
}
