/*
 * Turns the text of a tune or a recipe into Ogg Vorbis bytes: it is rendered to a waveform,
 * normalised, and encoded by an external program that works on files in a Studio.
 */
#include "pack/sound/PackSound.h"

#include "pack/sound/Recipe.h"
#include "pack/sound/SoundError.h"
#include "pack/sound/Tune.h"

#include <fmt/core.h>

namespace Vasker::Pack
{
namespace
{
constexpr std::string_view TuneExtension = ".abc";
constexpr std::string_view RecipeExtension = ".sfx";

std::string Encode(const Waveform& sound, const Studio& studio)
{
    // Raw samples have no header, so rate and channels must be told to the encoder.
    studio.Write("final.raw", sound.ToPcm16());
    // Without a serial number of its own choosing, the encoder gives the same bytes every time.
    studio.Run({"oggenc", "--quiet", "--raw", fmt::format("--raw-rate={}", Waveform::SampleRate),
                fmt::format("--raw-chan={}", Waveform::Channels), "--quality=5", "--serial=1", "--output=final.ogg",
                "final.raw"});
    return studio.Product("final.ogg");
}
}

bool IsSoundSource(const std::filesystem::path& file)
{
    return file.extension() == TuneExtension || file.extension() == RecipeExtension;
}

std::string PackSound(const std::filesystem::path& source, const std::string& text)
{
    try
    {
        const Studio studio;
        // Whatever is not a tune is read as a recipe, so callers should ask IsSoundSource first.
        Waveform sound = source.extension() == TuneExtension ? RenderLoop(text, studio) : RenderRecipe(text, studio);
        sound.Normalise();
        return Encode(sound, studio);
    }
    catch (const std::exception& failure)
    {
        const auto* located = dynamic_cast<const SoundError*>(&failure);
        throw std::runtime_error{
            fmt::format("{}:{}: {}", source.string(), located ? located->Line : 1, failure.what())};
    }
}
}
