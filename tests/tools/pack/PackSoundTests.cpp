/*
 * Packs tunes and effect recipes given as text, then measures the sound that comes out.
 * PackSoundTest turns the packed bytes back into a Recording, Between cuts a stretch out of it by
 * time, and Decibels gives the loudness of that stretch. The tests compare lengths, levels and
 * joins with values worked out from the text, and expect equal bytes for equal text. Faulty text
 * has to end in an error that names its file and line.
 */
#include "engine/device/Recording.h"
#include "pack/sound/PackSound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Vasker::Pack
{
namespace
{
using namespace std::chrono_literals;
using Engine::Recording;
using Engine::Seconds;
using Samples = std::span<const std::int16_t>;

constexpr const char* Waltz = "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n";

// The result is a view into the recording, so it may be used only while the recording lives. A
// temporary recording lasts to the end of the full expression.
Samples Between(const Recording& sound, Seconds start, Seconds end)
{
    // Rounds to a whole frame before doubling for the two channels, so that a cut starts on the
    // first channel.
    const auto index = [](Seconds time) { return std::lround(time.count() * Recording::SampleRate) * 2; };
    return sound.Samples().first(index(end)).subspan(index(start));
}

double Decibels(Samples samples)
{
    double power = 0;
    for (const double sample : samples)
        power += sample * sample / (32768.0 * 32768.0);
    // The tiny term keeps the logarithm finite: pure silence gives -120 dB. An empty stretch would
    // divide zero by zero.
    return 10 * std::log10(power / static_cast<double>(samples.size()) + 1e-12);
}

class PackSoundTest : public testing::Test
{
protected:
    Recording Tune(const std::string& bars) const { return Recording{PackSound("tune.abc", Waltz + bars)}; }
    Recording Effect(const std::string& recipe) const { return Recording{PackSound("effect.sfx", recipe)}; }
};

TEST_F(PackSoundTest, ATuneIsExactlyAsLongAsItsBars)
{
    EXPECT_EQ(Tune("CEG | c z z |").Samples().size(), 2u * 88200);
    // The repeated bar takes 2 s at 180 beats a minute, and three beats at 90 take another 2 s.
    EXPECT_NEAR(Tune("|: \"C\"CEG :|\nQ:1/4=90\n\"G\"G3 |").Length().count(), 4, 1e-4);
}

TEST_F(PackSoundTest, TheLastNoteOfATuneRingsOnIntoItsStartWithoutAClick)
{
    // The first bar is a rest, so what is heard in the first 30 ms can only be the tail of the
    // note that ends the tune.
    const Recording tune = Tune("%%MIDI program 48\nz3 | C3 |");
    EXPECT_NEAR(Decibels(Between(tune, 0ms, 30ms)), Decibels(Between(tune, 1970ms, 2000ms)), 4);

    const Samples ending = tune.Samples().last(2000);
    int largestStep = 0;
    // Steps by two to compare samples of one channel. The step from the last frame back to the
    // first may be no larger than those within the ending.
    for (std::size_t index = 2; index < ending.size(); index += 2)
        largestStep = std::max(largestStep, std::abs(ending[index] - ending[index - 2]));
    EXPECT_LE(std::abs(tune.Samples().front() - ending[ending.size() - 2]), largestStep);
}

TEST_F(PackSoundTest, EverythingComesOutAtOneLoudnessAndNothingClips)
{
    EXPECT_NEAR(Decibels(Effect("synth 0.5 sine 440 gain -40").Samples()), -20, 0.5);
    EXPECT_NEAR(Decibels(Effect("synth 0.5 square 220\nsynth 0.5 square 330").Samples()), -20, 0.5);
    EXPECT_NEAR(Decibels(Between(Effect("at 2 synth 0.5 sine 440"), 2s, 2490ms)), -20, 0.5);
    EXPECT_NEAR(Decibels(Tune("%%MIDI program 73\n!pp! CEG | cGE |").Samples()), -20, 1);

    // Raising the average of this quiet tone to -20 dB would push the short burst past full scale,
    // so here the peak sets the level.
    const Recording spike = Effect("synth 1 sine 200 gain -30\nat 0.5 synth 0.003 sine 2000");
    EXPECT_THAT(std::ranges::max(spike.Samples()) / 32768.0, testing::DoubleNear(0.8, 0.1));
}

TEST_F(PackSoundTest, ARecipePlacesItsLayersAndChangesOneOrAll)
{
    const std::string recipe = "# Two beeps\n\nsynth 0.2 sine C#5\nat 0.4 synth 0.2 sine C#5\nthen gain -6\n";
    const Recording beeps = Effect(recipe);
    const auto fall = [](const Recording& sound) {
        return Decibels(Between(sound, 50ms, 150ms)) - Decibels(Between(sound, 450ms, 550ms));
    };
    EXPECT_NEAR(beeps.Length().count(), 0.6, 0.001);
    // "then" changes only the layer before it, so the second beep is 6 dB lower. "all reverse"
    // swaps the beeps and the sign.
    EXPECT_NEAR(fall(beeps), 6, 0.3);
    EXPECT_LT(Decibels(Between(beeps, 250ms, 350ms)), -60);
    EXPECT_NEAR(fall(Effect(recipe + "all reverse")), -6, 0.3);
}

TEST_F(PackSoundTest, TheSameTextGivesTheSameBytes)
{
    // Noise and reverb are where chance could slip into the bytes.
    const std::string recipe = "synth 0.2 pinknoise lowpass 900\nat 0.1 notes 11 240 ceg\nall pad 0 0.2 reverb 30";
    EXPECT_EQ(PackSound("one.sfx", recipe), PackSound("other.sfx", recipe));
}

TEST_F(PackSoundTest, AFaultNamesItsFileAndLine)
{
    const std::string beep = "synth 0.1 sine 440";
    const std::tuple<std::string, std::string, std::string> cases[]{
        {"a.abc", Waltz + std::string{"CEG |\nC ? EG |"}, "a.abc:7: Unrecognized character"},
        {"a.abc", Waltz + std::string{"CEG | CEG |\nCEGc | C3 |"}, "a.abc:7: "},
        {"a.abc", Waltz + std::string{"%%MIDI ptstress /etc/passwd\nCEG |"}, "a.abc:6: A tune cannot read"},
        {"a.abc", Waltz + std::string{"z3 |"}, "a.abc:1: The sound is silent"},
        {"a.abc", "Not a tune", "a.abc:"},
        {"a.sfx", "# Nothing", "a.sfx:1: The sound is silent"},
        {"a.sfx", "\nhum 3", "a.sfx:2: Expected synth"},
        {"a.sfx", "at soon " + beep, "a.sfx:1: Expected seconds"},
        {"a.sfx", "then gain -3", "a.sfx:1: \"then\" needs a layer"},
        {"a.sfx", "synth sine 440 reverse", "a.sfx:1: An effect lasts at most 10 s"},
        {"a.sfx", beep + "\nthen lowpass", "a.sfx:2: sox failed"},
        {"a.sfx", beep + "\nthen gain 30", "a.sfx:2: The sound clips"},
        {"a.sfx", beep + "\nnotes 11 240 c?e", "a.sfx:2: Unrecognized character"},
        {"a.sfx", beep + " noiseprof stolen", "a.sfx:1: \"noiseprof\" is not"},
        {"a.sfx", beep + " : newfile", "a.sfx:1: \":\" is not"},
        {"a.sfx", beep + "\nall 1.0 gain -3", "a.sfx:2: \"1.0\" is not"},
        {"a.sfx", beep + "\nall --effects-file /etc/passwd", "a.sfx:2: \"--effects-file\" is not"},
    };
    for (const auto& [name, text, message] : cases)
        EXPECT_THAT([&] { PackSound(name, text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}
}
}
