#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// Saved games remember a lesson by its name here.
enum class TutorialType
{
    EpisodeLaunch = 0,
    FirstSingleItem = 1,
    GoalsPanel = 2,
    Zoom = 3,
    Hint = 4,
    Magnet = 5,
    Compass = 6,
    Producer = 7,
    ProducerItem = 8,
    StandardEpisodeLaunch = 9,
    Collections = 10
};

class ITutorialLobbyLauncher
{
public:
    virtual ~ITutorialLobbyLauncher() = default;

    /// Runs the first lesson that must be shown by itself, if there is one.
    virtual Task<> TryLaunch(CancellationToken cancellationToken = {}) = 0;

    /// False when that lesson has been passed, or the table has none for the lobby.
    virtual Task<bool> TryLaunch(TutorialType tutorialType, CancellationToken cancellationToken = {}) = 0;

    virtual bool MustBeAutoShown(TutorialType tutorialType) const = 0;
};

class ITutorialHandFactory
{
public:
    virtual ~ITutorialHandFactory() = default;

    /// A copy of the lessons' hand, tapping, and turned by `angle` degrees. The caller destroys it.
    virtual Ref<Node> CreateHandCopy(RectTransform& parent, float angle) = 0;
};
}
