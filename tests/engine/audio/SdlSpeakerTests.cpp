#include "Tone.h"
#include "engine/base/Log.h"
#include "engine/device/Recording.h"
#include "engine/device/sdl/SdlSpeaker.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

namespace Vasker::Engine
{
namespace
{
/// The left channel, with full scale at 1.
using Wave = std::vector<double>;

/// The volume at which a tone of that pitch sounds in `wave`. One that jumps or has gaps comes out lower.
double LevelOf(int hertz, const Wave& wave)
{
    const double step = 2 * std::numbers::pi * hertz / Recording::SampleRate;
    std::complex<double> sum;
    for (std::size_t index = 0; index < wave.size(); ++index)
        sum += wave[index] * std::polar(1.0, step * static_cast<double>(index));
    return 2 * std::abs(sum) / static_cast<double>(wave.size()) / ToneLevel;
}

std::shared_ptr<const Recording> Record(int hertz, Seconds length)
{
    return std::make_shared<const Recording>(Tone(hertz, length));
}

/// The real mixer, writing to a pipe. It can only run as far ahead as the pipe holds, so no test depends on timing.
class SdlSpeakerTest : public testing::Test
{
protected:
    SdlSpeakerTest()
    {
        mkfifo(_pipe.c_str(), 0600);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _pipe.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        Speaker.emplace();
        // The pipe opens once the mixer has opened it to write.
        Speaker->BeginOpening();
        _output.open(_pipe, std::ios::binary);
    }

    ~SdlSpeakerTest() override
    {
        const std::jthread drain{[this] { _output.ignore(std::numeric_limits<std::streamsize>::max()); }};
        Speaker.reset();
        std::filesystem::remove(_pipe);
    }

    /// What comes out after all that was mixed before now.
    Wave Listen(Seconds duration)
    {
        constexpr std::streamsize InFlight = 96 * 1024;
        _output.ignore(InFlight);

        Wave wave(static_cast<std::size_t>(duration.count() * Recording::SampleRate));
        for (double& sample : wave)
        {
            std::int16_t frame[Recording::Channels]{};
            _output.read(reinterpret_cast<char*>(frame), sizeof frame);
            sample = frame[0] / 32768.0;
        }
        return wave;
    }

    std::optional<SdlSpeaker> Speaker;

private:
    std::filesystem::path _pipe = testing::TempDir() + "speaker" + std::to_string(getpid());
    std::ifstream _output;
};

TEST_F(SdlSpeakerTest, MixesMusicAndEffectsEachAtItsOwnVolume)
{
    ISoundChannel& music = Speaker->Music();
    ISoundChannel& first = Speaker->Effect(0);
    ISoundChannel& last = Speaker->Effect(ISpeaker::EffectChannels - 1);
    music.SetVolume(0.33f);
    music.Play("music", Record(300, 1s));
    first.Play("effect", Record(500, 5s));
    last.SetVolume(0.5f);
    last.Play("effect as long as music", Record(700, 11s));

    Wave wave = Listen(200ms);
    EXPECT_NEAR(LevelOf(300, wave), 0.33, 0.02);
    EXPECT_NEAR(LevelOf(500, wave), 1, 0.02);
    EXPECT_NEAR(LevelOf(700, wave), 0.5, 0.02);

    music.SetVolume(0);
    first.SetPaused(true);
    last.Stop();
    EXPECT_EQ(Listen(5s), Wave(5 * Recording::SampleRate));
    EXPECT_FALSE(first.HasFinished());

    first.SetPaused(false);
    EXPECT_NEAR(LevelOf(500, Listen(200ms)), 1, 0.02);
    Listen(5s);
    EXPECT_TRUE(first.HasFinished());
}

TEST_F(SdlSpeakerTest, MusicRepeatsWithoutAGapUntilPausedOrStopped)
{
    // A whole number of waves, so that one sample more or less at the seam puts the repeats out of phase.
    ISoundChannel& music = Speaker->Music();
    music.Play("music", Record(2000, 250ms));
    EXPECT_NEAR(LevelOf(2000, Listen(2s)), 1, 0.03);

    music.SetPaused(true);
    EXPECT_EQ(LevelOf(2000, Listen(100ms)), 0);

    music.Stop();
    music.Play("started while paused", Record(300, 1s));
    EXPECT_EQ(LevelOf(300, Listen(100ms)), 0);
    music.SetPaused(false);
    EXPECT_NEAR(LevelOf(300, Listen(100ms)), 1, 0.03);

    music.Stop();
    EXPECT_EQ(LevelOf(300, Listen(100ms)), 0);
}

TEST(SdlSpeaker, WithoutADeviceItWarnsOnceAndCarriesOn)
{
    std::vector<LogLevel> logged;
    const Subscription listening = Log::Listen([&](LogLevel level, std::string_view) { logged.push_back(level); });
    setenv("SDL_AUDIODRIVER", "none-such", 1);

    SdlSpeaker speaker;
    for (ISoundChannel* channel : {&speaker.Music(), &speaker.Effect(0)})
    {
        channel->Play("tone", Record(440, 1s));
        channel->SetVolume(0.5f);
        channel->SetPaused(true);
    }
    EXPECT_FALSE(speaker.Music().HasFinished());
    EXPECT_TRUE(speaker.Effect(0).HasFinished());
    EXPECT_EQ(logged, std::vector{LogLevel::Warning});
}

TEST(SdlSpeaker, LoadsTheMixerOnlyOnceItBeginsOpening)
{
    const auto isLoaded = [] {
        void* const mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (mixer)
            dlclose(mixer);
        return mixer != nullptr;
    };
    // As ctest runs it, in a process of its own.
    ASSERT_FALSE(isLoaded()) << "The program links the mixer, or another test in this process has loaded it";
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // Loading it holds the dynamic loader's lock, so it waits until the game's start has made its threads.
    SdlSpeaker speaker;
    speaker.Music().SetVolume(0.5f);
    EXPECT_FALSE(isLoaded());
    speaker.BeginOpening();
    speaker.Effect(0).Play("tone", Record(440, 100ms));
    EXPECT_TRUE(isLoaded());
    EXPECT_FALSE(speaker.Effect(0).HasFinished());
}
}
}
