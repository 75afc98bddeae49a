#pragma once

#include "engine/async/Semaphore.h"
#include "engine/reactive/ReactiveProperty.h"
#include "tutorials/service/TutorialFactory.h"
#include "tutorials/service/TutorialMessages.h"

namespace Vasker::Tutorials
{
/// Runs one lesson at a time in the whole game, and records each as passed unless it was cancelled or failed.
/// A lesson that has been passed is skipped. A cancellation reaches the caller only while the lesson waits its turn.
class ITutorialService
{
public:
    virtual ~ITutorialService() = default;

    virtual Task<> Execute(SharedTutorialData tutorialData, SharedEpisodeModel episodeModel,
                           CancellationToken token) = 0;
    virtual Task<> Execute(SharedTutorialData tutorialData, CancellationToken token) = 0;
    virtual ReadOnlyReactiveProperty<bool> IsExecuting() const = 0;
};

class TutorialService final : public ITutorialService
{
public:
    TutorialService(const ITutorialFactory& factory, IOneTimeEventsProvider& events, IMessageBrokerService& broker)
        : _factory{factory}, _events{events}, _broker{broker}
    {
    }

    Task<> Execute(SharedTutorialData tutorialData, SharedEpisodeModel episodeModel, CancellationToken token) override;
    Task<> Execute(SharedTutorialData tutorialData, CancellationToken token) override;
    ReadOnlyReactiveProperty<bool> IsExecuting() const override { return _isExecuting; }

private:
    template <class Started, class Passed>
    Task<> ExecuteInternal(std::unique_ptr<ITutorial> tutorial, Started started, Passed passed,
                           CancellationToken token);

    const ITutorialFactory& _factory;
    IOneTimeEventsProvider& _events;
    IMessageBrokerService& _broker;

    ReactiveProperty<bool> _isExecuting;
    Semaphore _gate{1};
};
}
