/*
 * Translates the messages it receives into calls on the audio service. Placement messages become
 * one-shot sounds, some by their type and others through a table, while entering the lobby or
 * starting an episode changes the music.
 */
#include "shell/audio/MessageSoundBinder.h"

#include "data/episodes/EpisodeSettingsExtensions.h"
#include "episode/items/ItemMessages.h"

namespace Vasker::Shell
{
namespace
{
constexpr float EpisodeMusicVolume = 1;
constexpr float LobbyMusicVolume = 0.33f;

// A placement that is not listed here makes no sound, as PlaySoundOf then finds no match.
constexpr std::pair<std::string_view, std::string_view> SoundsByPlacement[] = {
    {Placements::Game::ItemFound, AudioClipName::RightTap},
    {Placements::Game::WrongTap, AudioClipName::WrongTap},
    {Placements::Game::EpisodeCompleted, AudioClipName::Win},
    {Placements::Common::RewardEffect, AudioClipName::Reward}};
}

void MessageSoundBinder::OnReceive(const IMessagePlacement& message)
{
    // The type is tested before the table, so a button plays its click whatever its placement is,
    // and nothing besides. A tapped interactable uses its placement itself as the clip name.
    if (dynamic_cast<const IMessageActionButton*>(&message))
        _audio.PlayOneShot(AudioClipName::ButtonClick);
    else if (dynamic_cast<const MessageInteractableSoundTapped*>(&message))
        _audio.PlayOneShot(message.Placement());
    else
        PlaySoundOf(message.Placement());
}

void MessageSoundBinder::OnReceive(const IEpisodeProgressionMessage& message)
{
    if (dynamic_cast<const MessageEpisodeSolved*>(&message))
        PlaySoundOf(Placements::Game::EpisodeCompleted);
    else if (dynamic_cast<const MessageEpisodeStarted*>(&message))
        ChangeMusic(MusicAddress(*message.EpisodeSettings()), EpisodeMusicVolume);
}

void MessageSoundBinder::OnReceive(const MessageLobbyEntered&)
{
    ChangeMusic("bg_lobby", LobbyMusicVolume);
}

void MessageSoundBinder::PlaySoundOf(std::string_view placement)
{
    for (const auto& [known, audioClipName] : SoundsByPlacement)
    {
        if (known == placement)
            _audio.PlayOneShot(audioClipName);
    }
}

void MessageSoundBinder::ChangeMusic(std::string audioClipName, float volume)
{
    // PlayAmbient leaves music that is already playing alone, so without this pause the old piece
    // would go on.
    _audio.PauseAmbient();
    _audio.PlayAmbient(std::move(audioClipName));
    // Set even when PlayAmbient started nothing, for instance because music is switched off.
    _audio.SetAmbientVolume(volume);
}
}
