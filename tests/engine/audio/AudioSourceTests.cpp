/*
 * Plays sounds through AudioSource components and reads back from the test device's speaker what a
 * player would hear. Heard turns each audible sound into a line of text, so that one comparison
 * covers name, volume, position and order. The tests tell apart the looping music started with
 * Play, which one source at a time can have, and the one-shots, which share a limited number of
 * effect channels.
 */
#include "Tone.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class AudioSourceTest : public EngineTest
{
protected:
    Ref<AudioClip> AddClip(std::string name, Seconds length)
    {
        return AddAsset(std::make_unique<AudioClip>(std::move(name), Recording{Tone(440, length)}));
    }

    Ref<AudioSource> AddSource()
    {
        return Build(R"(<Node><AudioSource clip="lobby"/></Node>)")->GetComponent<AudioSource>();
    }

    /// Each as "name volume position".
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        // Two significant digits hide the float error of products such as 0.6 * 0.5, which reads
        // "0.3".
        for (const auto& sound : Device.Speaker().Audible())
            heard.push_back(fmt::format("{} x{:.2} {:.1f}s", sound.Name, sound.Volume, sound.Position.count()));
        return heard;
    }

    // The clips come first, because members are made in this order and the source's markup names
    // "lobby".
    Ref<AudioClip> Lobby = AddClip("lobby", 2s);
    Ref<AudioClip> Chapter = AddClip("chapter", 2s);
    Ref<AudioClip> Tap = AddClip("tap", 1s);
    Ref<AudioSource> Source = AddSource();
};

TEST_F(AudioSourceTest, MusicLoopsAndResumesButAnotherClipOrAStopBeginsAnew)
{
    RunFor(1s);
    EXPECT_FALSE(Source->IsPlaying());

    Source->Play();
    RunFor(3s);
    Source->Play();
    EXPECT_TRUE(Source->IsPlaying());
    // The clip is 2 s long and loops, yet its position counts on to 3 s. The second Play has not
    // started it over.
    EXPECT_THAT(Heard(), ElementsAre("lobby x1 3.0s"));

    Source->Pause();
    RunFor(1s);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_THAT(Heard(), IsEmpty());

    // Setting the clip that it already has keeps the place, 3 s, where it was paused.
    Source->SetClip(Lobby);
    Source->Play();
    EXPECT_THAT(Heard(), ElementsAre("lobby x1 3.0s"));

    Source->Pause();
    Source->SetClip(Chapter);
    Source->Play();
    RunFor(1s);
    EXPECT_THAT(Heard(), ElementsAre("chapter x1 1.0s"));

    Source->Stop();
    Source->Play();
    EXPECT_THAT(Heard(), ElementsAre("chapter x1 0.0s"));

    Source->SetClip(Lobby);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioSourceTest, VolumeMuteAndStopReachWhatTheSourcePlaysAndNothingElse)
{
    const Ref<AudioSource> other = AddSource();
    Source->Play();
    Source->PlayOneShot(Tap, 0.5f);
    other->PlayOneShot(Tap, 3);
    Source->SetVolume(0.6f);
    // A one-shot's own volume is multiplied by that of its source, 0.5 * 0.6 = 0.3, and a volume
    // of 3 is held to 1.
    EXPECT_THAT(Heard(), ElementsAre("lobby x0.6 0.0s", "tap x0.3 0.0s", "tap x1 0.0s"));

    Source->SetMuted(true);
    RunFor(500ms);
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_THAT(Heard(), ElementsAre("tap x1 0.5s"));

    Source->SetMuted(false);
    other->Stop();
    EXPECT_THAT(Heard(), ElementsAre("lobby x0.6 0.5s", "tap x0.3 0.5s"));

    // Pause reaches the music only. The tap runs out by itself at 0.5 + 0.6 s, past its length of
    // 1 s.
    Source->Pause();
    EXPECT_THAT(Heard(), ElementsAre("tap x0.3 0.5s"));
    RunFor(600ms);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioSourceTest, TheOldestOneShotGivesWayOnlyWhenNoChannelIsFree)
{
    Source->Play();
    Source->PlayOneShot(Tap);
    Source->PlayOneShot(Chapter);
    // The tap ends after 1 s and frees its channel, while the chapter has 0.9 s left. Together
    // with it, the taps below fill the channels exactly.
    RunFor(1100ms);
    for (int count = 1; count < ISpeaker::EffectChannels; ++count)
        Source->PlayOneShot(Tap);
    EXPECT_THAT(Heard(), testing::Contains("chapter x1 1.1s"));

    Source->PlayOneShot(Tap);
    EXPECT_THAT(Heard(), testing::Contains("tap x1 0.0s").Times(ISpeaker::EffectChannels));
    EXPECT_TRUE(Source->IsPlaying());
}

TEST_F(AudioSourceTest, AReleasedClipStopsAndItsMemoryIsFreed)
{
    const std::weak_ptr<const Recording> recording = Lobby->Sound();
    Source->Play();
    Source->PlayOneShot(Tap);
    Source->PlayOneShot(Chapter);

    ReleaseAsset(AssetKind::AudioClip, "lobby");
    ReleaseAsset(AssetKind::AudioClip, "tap");
    EXPECT_FALSE(Source->IsPlaying());
    Source->Play();
    Source->PlayOneShot(Tap);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("chapter x1 0.0s"));
    EXPECT_TRUE(recording.expired());
    // Playing a released clip starts nothing, so the two calls after the release leave no entry
    // here.
    EXPECT_THAT(Device.Speaker().Started(), ElementsAre("lobby", "tap", "chapter"));
}

TEST_F(AudioSourceTest, ASourceFallsSilentWhenItGoesOrAnotherTakesTheMusic)
{
    const Ref<AudioSource> other = AddSource();
    other->Play();
    Source->Play();
    Source->PlayOneShot(Tap);
    EXPECT_FALSE(other->IsPlaying());

    // A disabled source must neither take the music back nor add a tap: the two sounds heard are
    // both from Source.
    other->SetEnabled(false);
    other->Play();
    other->PlayOneShot(Tap);
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_EQ(Heard().size(), 2u);

    Source->HostObject().Destroy();
    RunFrames();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioSourceTest, SoundWaitsWhileTheGameHasNoFocus)
{
    const auto setFocusFor = [this](bool hasFocus, Seconds duration) {
        Device.SetFocus(hasFocus);
        RunFor(duration);
    };
    Source->Play();
    Source->PlayOneShot(Tap);
    setFocusFor(false, 5s);
    // Asked for without focus, it is dropped rather than kept for later.
    Source->PlayOneShot(Chapter);
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_THAT(Heard(), IsEmpty());

    setFocusFor(true, 500ms);
    EXPECT_THAT(Heard(), ElementsAre("lobby x1 0.5s", "tap x1 0.5s"));

    Source->Pause();
    // Getting the focus back must not resume music that was paused by hand.
    setFocusFor(false, 1s);
    setFocusFor(true, 1s);
    EXPECT_THAT(Heard(), IsEmpty());
}
}
}
