/*
 * Builds sox command lines from a recipe's words and reads back the sound that results. Both ways
 * in pass the words through Check before anything runs. RunSox then joins input, output and
 * effects, and takes out.raw from the studio's folder. Synthesise starts from sox's empty input,
 * while ApplyEffects first writes the sound to in.raw. These files are bare floats without a
 * header, so RawFile has to spell out their format.
 */
#include "pack/sound/Sox.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>

namespace Vasker::Pack
{
namespace
{
using Words = std::vector<std::string>;

/// None of these reads or writes a file, whatever its arguments.
bool IsEffect(const std::string& word)
{
    static const std::set<std::string_view> Effects{
        "bandpass", "bandreject", "bass",     "bend",    "chorus",    "echo",   "equalizer", "fade",
        "flanger",  "gain",       "highpass", "lowpass", "overdrive", "pad",    "phaser",    "pitch",
        "repeat",   "reverb",     "reverse",  "speed",   "synth",     "treble", "tremolo",   "trim"};
    return Effects.contains(word);
}

bool IsArgument(const std::string& word)
{
    static const std::regex Argument{
        "sine|square|triangle|sawtooth|trapezium|exp|whitenoise|pinknoise|brownnoise|pluck" // waves
        "|mix|amod|fmod"                                                                    // how they combine
        "|[qhtlp]|-[a-z]"                                                                   // fades and switches
        "|[-+%]*[.0-9][-+%.,:/0-9hkoqs]*"                                                   // numbers and sweeps
        "|[A-G][#b]?[0-9]([-+:/][A-G][#b]?[0-9])?"};                                        // notes
    // The whole word has to match: "sine" passes, but "sine.wav" does not.
    return std::regex_match(word, Argument);
}

void Check(const Words& effects)
{
    if (effects.empty())
        throw std::runtime_error{"An effect is missing"};
    for (const std::string& word : effects)
    {
        // The first word has to name an effect, and later ones may be effects or arguments. So
        // "reverb 50" passes and "50 reverb" throws.
        if (!IsEffect(word) && (&word == &effects.front() || !IsArgument(word)))
            throw std::runtime_error{fmt::format("\"{}\" is not an effect that a recipe may use", word)};
    }
}

Words RawFile(const std::string& name)
{
    return {"-t", "f32", "-r", std::to_string(Waveform::SampleRate), "-c", std::to_string(Waveform::Channels), name};
}

Waveform RunSox(const Words& input, const Words& effects, const Studio& studio)
{
    // -R makes noise the same every time.
    Words command{"sox", "-R", "--no-dither"};
    // sox applies format options to the file name that follows them, and takes what comes after
    // the output as effects, so the order matters.
    for (const Words& words : {input, RawFile("out.raw"), effects})
        command.insert(command.end(), words.begin(), words.end());

    // Clipping is only a warning to sox, which still succeeds. The warning goes to standard error,
    // which Run returns along with the rest.
    if (studio.Run(std::move(command)).find("clipped") != std::string::npos)
        throw std::runtime_error{"The sound clips: put \"gain -6\" before the effect that makes it louder"};
    return Waveform::FromFloats(studio.Product("out.raw"));
}
}

Waveform Synthesise(Words effects, const Studio& studio)
{
    Check(effects);
    // The level drops after the leading synths and before any other effect: "synth 1 sine 440
    // reverb" becomes "synth 1 sine 440 vol 0.25 reverb". Without another effect, vol goes at the
    // end. It is added after Check, whose list does not contain it.
    const auto afterSynths =
        std::ranges::find_if(effects, [](auto& word) { return word != "synth" && IsEffect(word); });
    effects.insert(afterSynths, {"vol", fmt::format("{}", WorkingPeak)});

    // A synth without a length lasts as long as its input, and the empty input never ends.
    effects.insert(effects.begin(), {"trim", "0", fmt::format("{}", Engine::Recording::LongestEffect.count() + 1)});
    return RunSox({"-r", std::to_string(Waveform::SampleRate), "-c", "1", "--null"}, effects, studio);
}

Waveform ApplyEffects(const Waveform& sound, const Words& effects, const Studio& studio)
{
    Check(effects);
    studio.Write("in.raw", sound.AsFloats());
    return RunSox(RawFile("in.raw"), effects, studio);
}
}
