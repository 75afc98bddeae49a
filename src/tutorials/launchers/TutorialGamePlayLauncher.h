/*
 * Declares the launcher that plays lessons during an episode. It has two entries, the episode's
 * start and the message about a found item, and both feed the one queue kept here.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "data/seasons/SeasonDataProvider.h"
#include "episode/start/IEpisodeStartFeatureLauncher.h"
#include "tutorials/definitions/AllTutorialsInGame.h"
#include "tutorials/service/TutorialService.h"

#include <queue>

namespace Vasker::Tutorials
{
// Has no operations of its own. It gives the container a name to bind the launcher under.
class ITutorialGamePlayLauncher
{
public:
    virtual ~ITutorialGamePlayLauncher() = default;
};

/// Queues the lessons that are due when an episode starts and after each find, and runs them one after another.
class TutorialGamePlayLauncher final : public ITutorialGamePlayLauncher,
                                       public IEpisodeStartFeatureLauncher,
                                       public MessageReceiver<MessageItemFound>
{
public:
    TutorialGamePlayLauncher(IMessageBrokerService& broker, const AllTutorialsInGame& tutorials,
                             ITutorialService& service, const IOneTimeEventsProvider& events,
                             const ISeasonDataProvider& seasons);

    int Order() const override { return 1; }
    Task<> InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken token) override;

private:
    // Tells ProcessQueue whether to wait before its first lesson: only a find does.
    enum class Occasion
    {
        EpisodeStart,
        Find
    };

    void OnReceive(const MessageItemFound& message) override;
    bool MustBeShown(const TutorialEpisodeData& tutorial) const;
    void EnqueueTutorials(Occasion occasion);
    Task<> ProcessQueue(Occasion occasion);
    Task<> ExecuteInTurn(SharedTutorialData tutorial);

    // The four references are not owned, so what they refer to must outlive the launcher.
    const AllTutorialsInGame& _tutorials;
    ITutorialService& _service;
    const IOneTimeEventsProvider& _events;
    const ISeasonDataProvider& _seasons;

    // Empty until the first episode starts. MustBeShown dereferences it, so nothing may be
    // enqueued before then.
    SharedEpisodeModel _currentEpisodeModel;
    CancellationToken _cancellationToken;
    // Lessons that were due when pushed. Their triggers are not tested again before they play,
    // only whether the episode has been solved since.
    std::queue<SharedTutorialData> _queue;
    // True while ProcessQueue runs, which keeps a single loop at work on the queue.
    bool _isProcessingQueue = false;
};
}
