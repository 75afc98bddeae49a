#pragma once

#include "core/messages/MessageReceiver.h"
#include "episode/camera/CameraZoom.h"
#include "tutorials/service/TutorialMessages.h"

namespace Vasker::Tutorials
{
/// Records an episode's lesson as passed when the player does what it teaches without being asked.
/// An optional service of the game scene, which no installer binds.
class TutorialGameplayAutoCompletion : public MessageReceiver<MessageEpisodeStarted>
{
public:
    void Dispose() override;

protected:
    TutorialGameplayAutoCompletion(TutorialType type, IMessageBrokerService& broker, IOneTimeEventsProvider& events)
        : MessageReceiver{broker}, _type{type}, _events{events}
    {
    }

    /// Starts watching for the deed, and calls Complete for it. It comes again with each episode until then.
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
    void Complete();

private:
    void OnReceive(const MessageEpisodeStarted& message) override;
    bool IsPassed() const { return _events.IsCompleted(OneTimeEventID(_type)); }

    TutorialType _type;
    IOneTimeEventsProvider& _events;
    SharedEpisodeModel _episodeModel;
};

class TutorialGameplayAutoCompletionZoom final : public TutorialGameplayAutoCompletion
{
public:
    TutorialGameplayAutoCompletionZoom(IMessageBrokerService& broker, IOneTimeEventsProvider& events,
                                       const ICameraZoom& zoom)
        : TutorialGameplayAutoCompletion{TutorialType::Zoom, broker, events}, _zoom{zoom}
    {
    }

private:
    void Subscribe() override;
    void UnSubscribe() override { _zooming.Dispose(); }

    const ICameraZoom& _zoom;
    Subscription _zooming;
};
}
