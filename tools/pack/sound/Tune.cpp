/*
 * Renders ABC text with two programs: abc2midi turns it into tune.mid, and fluidsynth plays that
 * into raw floats. The text is searched for refused directives before it is written or run.
 * RenderLoop builds on RenderTune and then reads tune.mid again from the same studio to learn the
 * tune's length.
 */
#include "pack/sound/Tune.h"

#include "pack/sound/MidiLength.h"
#include "pack/sound/SoundError.h"

#include <algorithm>
#include <regex>

namespace Vasker::Pack
{
namespace
{
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* MidiFile = "tune.mid";

void RefuseFileAccess(const std::string& abc)
{
    static const std::regex Directive{"ptstress|abc-include", std::regex::icase};
    if (std::smatch found; std::regex_search(abc, found, Directive))
    {
        const auto line = 1 + std::count(abc.begin(), found[0].first, '\n');
        throw SoundError{static_cast<int>(line), "A tune cannot read other files"};
    }
}

void WriteMidi(const std::string& abc, const Studio& studio)
{
    RefuseFileAccess(abc);
    studio.Write("tune.abc", abc + '\n');
    const std::string printed = studio.Run({"abc2midi", "tune.abc", "-o", MidiFile});

    // It succeeds whatever it finds. Its warnings count too: a bar of the wrong length puts the voices out of step.
    static const std::regex Complaint{R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))"};
    // Only the first complaint is reported. The dot does not match a newline, so the message ends
    // with its line.
    if (std::smatch found; std::regex_search(printed, found, Complaint))
        throw SoundError{std::stoi(found[1]), found[2]};
}
}

Waveform RenderTune(const std::string& abc, const Studio& studio)
{
    WriteMidi(abc, studio);
    // With a missing sound font it would carry on with whichever the system prefers.
    if (!std::filesystem::exists(SoundFont))
        throw std::runtime_error{std::string{SoundFont} + " is missing: install timgm6mb-soundfont"};

    // The rate and the float format have to agree with what FromFloats assumes, because raw output
    // has no header to tell them.
    studio.Run({"fluidsynth", "-n", "-i", "-q", "-f", "/dev/null", "-r", std::to_string(Waveform::SampleRate), "-O",
                "float", "-T", "raw", "-F", "tune.raw", SoundFont, MidiFile});
    return Waveform::FromFloats(studio.Product("tune.raw"));
}

Waveform RenderLoop(const std::string& abc, const Studio& studio)
{
    Waveform sound = RenderTune(abc, studio);
    // The fades belong on the sound's true ends. After the fold they would make a dip at the seam,
    // heard at each repeat.
    sound.SmoothEnds();
    sound.FoldIntoLoop(MidiLength(studio.Product(MidiFile)));
    return sound;
}
}
