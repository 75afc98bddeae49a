/*
 * Feeds the Ogg bytes made by Tone into Recording and checks when they are decoded, what threads
 * get that ask for samples early, and which bytes are refused. Short sounds are held as 16-bit
 * samples beside their Ogg bytes, while long ones stay as Ogg alone and are still checked when
 * made.
 */
#include "Tone.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace Vasker::Engine
{
namespace
{
TEST(Recording, AnEffectIsDecodedAndMusicIsNot)
{
    const std::string effect = Tone(440, 500ms);
    const AudioClip tap{"tap", Recording{effect}};
    // 0.5 s * 44100 * 2 channels is 44100 samples, which at 2 bytes each add 88200 bytes to the
    // Ogg.
    EXPECT_EQ(tap.Sound()->Samples().size(), 44100u);
    EXPECT_EQ(tap.ByteSize(), effect.size() + 88200);

    const std::string music = Tone(440, 12s);
    const AudioClip tune{"tune", Recording{music}};
    EXPECT_EQ(tune.Sound()->Length(), 12s);
    EXPECT_EQ(tune.ByteSize(), music.size());
}

TEST(Recording, AnEffectDecodedMeanwhileGivesEveryThreadTheSamplesOfDecodingItWhole)
{
    // The first keeps the decoder busy, so that the threads below come to the rest before it does or while it decodes
    // them. Those let go at once must not be decoded at all.
    std::vector<Recording> kept;
    kept.emplace_back(Tone(220, 9s));
    // Of these, numbers 3, 6, 9, 12 and 15 are kept, and the others are destroyed at the end of
    // their turn.
    for (int index = 1; index < 16; ++index)
    {
        Recording recording{Tone(220 + 20 * index, 1s)};
        if (index % 3 == 0)
            kept.push_back(std::move(recording));
    }
    // Sized beforehand, so that each thread writes to an element of its own: 6 recordings with 3
    // readers each.
    std::vector<std::vector<std::int16_t>> read(kept.size() * 3);
    {
        // Their destructors join the threads, so the comparison below begins once all have read.
        std::vector<std::jthread> readers;
        for (std::size_t index = 0; index < read.size(); ++index)
            readers.emplace_back([&, index] {
                const std::span<const std::int16_t> samples = kept[index % kept.size()].Samples();
                read[index].assign(samples.begin(), samples.end());
            });
    }
    for (std::size_t index = 0; index < read.size(); ++index)
    {
        const Recording& recording = kept[index % kept.size()];
        EXPECT_EQ(read[index], recording.Decode()) << index;
        EXPECT_EQ(recording.ByteSize(), recording.Ogg().size() + read[index].size() * sizeof(std::int16_t));
    }
}

TEST(Recording, RefusesDamagedBytesEvenOfMusicThatIsNotDecoded)
{
    const std::string whole = Tone(440, 12s);
    const std::size_t lastPage = whole.rfind("OggS");
    const std::size_t pageBefore = whole.rfind("OggS", lastPage - 1);
    std::string flipped = whole;
    flipped[pageBefore + 100] ^= 1;

    // Cut before its last page, the stream still consists of whole pages but lacks the one that
    // marks its end. With the page before that taken out, the page numbers jump. The flipped bit
    // no longer fits its page's checksum.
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
