#pragma once

#include "data/episodes/EpisodeSettings.h"
#include "engine/async/Task.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class IDialogueGameSceneLauncher
{
public:
    virtual ~IDialogueGameSceneLauncher() = default;

    /// Ends when the dialogue has closed, or at once when none is due.
    virtual Task<> TryPlayChapterFinishDialogue(SharedEpisodeSettings episodeSettings) = 0;
};
}
