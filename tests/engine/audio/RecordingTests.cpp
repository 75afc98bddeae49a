#include "Tone.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace Vasker::Engine
{
namespace
{
TEST(Recording, AnEffectIsDecodedAndMusicIsNot)
{
    const std::string effect = Tone(440, 500ms);
    const AudioClip tap{"tap", Recording{effect}};
    EXPECT_EQ(tap.Sound()->Samples().size(), 44100u);
    EXPECT_EQ(tap.ByteSize(), effect.size() + 88200);

    const std::string music = Tone(440, 12s);
    const AudioClip tune{"tune", Recording{music}};
    EXPECT_EQ(tune.Sound()->Length(), 12s);
    EXPECT_EQ(tune.ByteSize(), music.size());
}

TEST(Recording, RefusesDamagedBytesEvenOfMusicThatIsNotDecoded)
{
    const std::string whole = Tone(440, 12s);
    const std::size_t lastPage = whole.rfind("OggS");
    const std::size_t pageBefore = whole.rfind("OggS", lastPage - 1);
    std::string flipped = whole;
    flipped[pageBefore + 100] ^= 1;

    const std::pair<const char*, std::string> cases[]{
        {"empty", ""},
        {"text", "Not a sound at all, though long enough for a page's header"},
        {"cut in a page", whole.substr(0, whole.size() - 10)},
        {"cut between pages", whole.substr(0, lastPage)},
        {"a page missing", whole.substr(0, pageBefore) + whole.substr(lastPage)},
        {"a bit flipped", flipped},
        {"two streams", whole + whole},
        {"another rate", Tone(440, 1s, 22050)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(Recording{bytes}, std::runtime_error) << name;
}
}
}
