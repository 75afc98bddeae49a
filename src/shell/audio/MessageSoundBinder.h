/*
 * Names the clips of the game's sounds and declares the receiver that plays them. The base class
 * takes the broker and the list of message types, and each type in that list has its own OnReceive
 * overload here.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "episode/model/EpisodeMessages.h"
#include "lobby/dialogues/DialogueMessages.h"
#include "shell/audio/AudioService.h"
#include "shell/scenes/SceneMessages.h"

namespace Vasker::Shell
{
namespace AudioClipName
{
// These names are looked up among the loaded assets, so each must match the name of its clip
// exactly.
constexpr std::string_view RightTap = "right_tap";
constexpr std::string_view ButtonClick = "tap";
constexpr std::string_view WrongTap = "wrong_tap";
constexpr std::string_view Win = "eventwin";
constexpr std::string_view Reward = "reward";
}

/// The one place where the game's events become sounds and music. Features only publish what has happened.
class MessageSoundBinder final : public MessageReceiver<IMessagePlacement, IEpisodeProgressionMessage,
                                                        MessageLobbyEntered, MessageDialogueFinished>
{
public:
    MessageSoundBinder(IMessageBrokerService& broker, IAudioService& audio) : MessageReceiver{broker}, _audio{audio} {}

private:
    void OnReceive(const IMessagePlacement& message) override;
    void OnReceive(const IEpisodeProgressionMessage& message) override;
    void OnReceive(const MessageLobbyEntered& message) override;
    // A finished dialogue makes no sound and leaves the music as it is.
    void OnReceive(const MessageDialogueFinished&) override {}

    void PlaySoundOf(std::string_view placement);
    // Replaces the music that is playing, whereas IAudioService::PlayAmbient alone would keep it.
    void ChangeMusic(std::string audioClipName, float volume);

    IAudioService& _audio;
};
}
