#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ITutorialLobbyLauncher
{
public:
    virtual ~ITutorialLobbyLauncher() = default;

    /// Runs the first lesson that is due, if any.
    virtual Task<> TryLaunch(CancellationToken token = {}) = 0;

    /// Runs the lesson on a chapter whose story is finished. False when it is not due.
    virtual Task<bool> TryLaunchStandardEpisodeLesson(CancellationToken token = {}) = 0;
};

class ITutorialHandFactory
{
public:
    virtual ~ITutorialHandFactory() = default;

    /// A copy of the lessons' hand, tapping, and turned by `angle` degrees. The caller destroys it.
    virtual Ref<Node> CreateHandCopy(RectTransform& parent, float angle) = 0;
};
}
