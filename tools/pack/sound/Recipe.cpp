/*
 * Turns the text of a recipe into one mixed sound. The lines go in order to a single Cook, which
 * keeps the mix so far and, apart from it, the newest layer. A line that is not blank or a comment
 * starts a layer, changes that layer, or changes the whole mix. Starting a layer or changing the
 * mix first moves the waiting layer in. Finish does the same for the last layer and moves the mix
 * out, so it is called once, after the last line.
 */
#include "pack/sound/Recipe.h"

#include "pack/sound/SoundError.h"
#include "pack/sound/Sox.h"
#include "pack/sound/Tune.h"

#include <fmt/core.h>

#include <iterator>
#include <optional>
#include <sstream>

namespace Vasker::Pack
{
using Engine::Recording;
using Engine::Seconds;

namespace
{
template <class T>
T ReadNumber(std::istream& line, std::string_view meaning, T least, T most)
{
    T value{};
    // A missing word, a word that is no number and a number out of range all end in the same
    // message.
    if (!(line >> value) || value < least || value > most)
        throw std::runtime_error{fmt::format("Expected {} from {} to {}", meaning, least, most)};
    return value;
}

std::vector<std::string> ReadWords(std::istream& line, std::vector<std::string> words = {})
{
    words.insert(words.end(), std::istream_iterator<std::string>{line}, {});
    return words;
}

Waveform AtWorkingPeak(Waveform sound)
{
    // A silent sound has a peak of 0 and stays as it is, since the gain would divide by zero. A
    // peak of 0.5 gives a gain of 0.5.
    if (const float peak = sound.Peak(); peak > 0)
        sound.Amplify(WorkingPeak / peak);
    return sound;
}

/// Follows a recipe line by line.
class Cook
{
public:
    explicit Cook(const Studio& studio) : _studio{studio} {}

    void Follow(std::istream& line)
    {
        std::string verb;
        if (!(line >> verb) || verb.starts_with('#'))
            return;

        if (verb == "then")
            ChangeLayer(line);
        else if (verb == "all")
            ChangeMix(line);
        else
            BeginLayer(verb, line);

        // Checked after each line, because effects can lengthen a sound. The layer is not in the
        // mix yet, so its end counts separately: a start of 2 s and a length of 3 s reach to 5 s.
        // Synthesise cuts an endless synth one second past the limit, so it is caught here.
        if (std::max(_mix.Length(), _layer ? _layerStart + _layer->Length() : Seconds{}) > Recording::LongestEffect)
            throw std::runtime_error{fmt::format("An effect lasts at most {} s", Recording::LongestEffect.count())};
    }

    Waveform Finish()
    {
        MixLayerIn();
        _mix.SmoothEnds();
        return std::move(_mix);
    }

private:
    void BeginLayer(std::string verb, std::istream& line)
    {
        // This has to come before _layerStart changes, or the previous layer would be mixed in at
        // the new one's time.
        MixLayerIn();
        _layerStart = {};
        if (verb == "at")
        {
            _layerStart = Seconds{ReadNumber(line, "seconds", 0.0, Recording::LongestEffect.count())};
            line >> verb;
        }

        // The verb is already off the stream, but sox's chain has to begin with it, so it goes
        // back in front.
        if (verb == "synth")
            _layer = Synthesise(ReadWords(line, {verb}), _studio);
        else if (verb == "notes")
            _layer = PlayNotes(line);
        else
            throw std::runtime_error{fmt::format("Expected synth, notes, then or all, not \"{}\"", verb)};
    }

    Waveform PlayNotes(std::istream& line) const
    {
        const int instrument = ReadNumber(line, "an instrument", 0, 127);
        const int tempo = ReadNumber(line, "a tempo", 20, 1000);
        std::string notes;
        std::getline(line, notes);

        Waveform sound = RenderTune(
            fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}", tempo, instrument, notes), _studio);
        sound.SmoothEnds();
        return AtWorkingPeak(std::move(sound));
    }

    void ChangeLayer(std::istream& line)
    {
        if (!_layer)
            throw std::runtime_error{"\"then\" needs a layer above it"};
        _layer = ApplyEffects(*_layer, ReadWords(line), _studio);
    }

    void ChangeMix(std::istream& line)
    {
        // The effects are to reach the newest layer too. Afterwards no layer is left, so a "then"
        // needs a new one first.
        MixLayerIn();
        _mix = ApplyEffects(AtWorkingPeak(std::move(_mix)), ReadWords(line), _studio);
    }

    void MixLayerIn()
    {
        if (!_layer)
            return;
        _layer->SmoothEnds();
        _mix.Add(*_layer, _layerStart);
        _layer.reset();
    }

    const Studio& _studio;
    Waveform _mix;

    /// The newest layer, kept apart for as long as "then" can change it.
    std::optional<Waveform> _layer;
    Seconds _layerStart{};
};
}

Waveform RenderRecipe(const std::string& recipe, const Studio& studio)
{
    Cook cook{studio};
    std::istringstream lines{recipe};
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number)
    {
        try
        {
            std::istringstream line{text};
            cook.Follow(line);
        }
        catch (const std::exception& failure)
        {
            // A SoundError from RenderTune counts lines within the text that PlayNotes builds, so
            // it too is replaced by one with the recipe's line.
            throw SoundError{number, failure.what()};
        }
    }
    return cook.Finish();
}
}
