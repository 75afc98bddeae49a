/*
 * Packs a small game folder, damages what was packed and checks that loading then fails with a
 * message naming the damaged file, or, for some flipped bits, still gives the right content. Each
 * damaged form is written over the packed file, the engine is restarted where the test asks for
 * it, and everything is loaded anew. The last test instead changes a parsed catalogue and
 * serialises it again, so that its form is right and only its values are not.
 */
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/catalogue/TextAsset.h"
#include "support/ContentTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::HasSubstr;

class DamagedContentTest : public ContentTest
{
protected:
    DamagedContentTest()
    {
        Write("game/dot.svg", Square("red", 4));
        Write("game/Dot.xml", R"(<Node><Image sprite="dot"/></Node>)");
        Write("game/a1.json", "[1]");
        Write("game/a3.json", "[3]");
        PackAndRestart();
    }

    /// Empty when all of it loads, and is what was packed.
    std::string FailureOfLoading() const
    {
        const auto all = Assets().LoadAll<Asset>("Game");
        all.WaitForCompletion();
        if (!all.Exception())
        {
            // These fail the test themselves, so damage that loads without an error but changes
            // the content is caught even though the returned message is empty.
            EXPECT_EQ(LoadNow<TextAsset>("a1").Result()->Text(), "[1]");
            EXPECT_EQ(LoadNow<TextAsset>("a3").Result()->Text(), "[3]");
            EXPECT_EQ(LoadNow<Sprite>("dot").Result()->Size(), (Vector2{4, 4}));
        }
        return MessageOf(all.Exception());
    }

    /// Cuts the file short and flips a bit at each of its bytes, and then deletes it.
    void Fuzz(const std::string& name, const std::function<void()>& reopen)
    {
        const std::string whole = Folder.Read("content/" + name);
        const auto failureWith = [&](const std::string& bytes) {
            Folder.Write("content/" + name, bytes);
            reopen();
            return FailureOfLoading();
        };

        std::size_t noticed = 0;
        for (std::size_t at = 0; at < whole.size(); ++at)
        {
            ASSERT_THAT(failureWith(whole.substr(0, at)), HasSubstr(name)) << "cut at " << at;

            std::string flipped = whole;
            // The bit moves along with the byte: byte 0 has bit 0 flipped, byte 10 has bit 2.
            flipped[at] ^= 1 << at % 8;
            const std::string failure = failureWith(flipped);
            ASSERT_TRUE(failure.empty() || failure.find(name) != std::string::npos) << at << ": " << failure;
            noticed += !failure.empty();
        }
        // The others are in fields that nobody reads, such as an archive's dates.
        EXPECT_GT(noticed, whole.size() / 2);
        EXPECT_EQ(failureWith(whole), "");

        std::filesystem::remove(Packing.Output / name);
        reopen();
        EXPECT_THAT(FailureOfLoading(), HasSubstr(name));
    }
};

TEST_F(DamagedContentTest, ADamagedBundleFailsByNameOrStillGivesWhatWasPacked)
{
    // Nothing is restarted, so each load has to notice the new bytes on disk by itself.
    Fuzz(BundleIn("content", "game"), [] {});
}

TEST_F(DamagedContentTest, ADamagedCatalogueFailsEveryOperationByName)
{
    Fuzz(std::string{CatalogueIndex::FileName}, [this] { Restart(); });

    // Fuzz has deleted the catalogue and restarted, so this engine runs without one: Locate
    // reports that in its status, while Resource throws.
    EXPECT_EQ(Assets().Locate("Game").Status(), OperationStatus::Failed);
    EXPECT_THROW(Assets().Resource<TextAsset>("Anything"), CatalogueError);
}

TEST_F(DamagedContentTest, AWellFormedCatalogueCannotLeadOutOfItsFoldersOrItsTables)
{
    const std::string file = "content/" + std::string{CatalogueIndex::FileName};
    const CatalogueIndex sound = CatalogueIndex::Parse(Folder.Read(file));
    const auto sprite = std::ranges::find(sound.Assets, "dot", &AssetRecord::Name) - sound.Assets.begin();
    // Assets.size() is one past the last index, while size() - 1 makes the last asset depend on
    // itself, as {0} makes the first lead to itself. A page with sides of 1 << 30 has 2^60 texels,
    // far past 32 bits, and an origin at the largest int overflows once a positive width is added.
    const std::function<void(CatalogueIndex&)> forgeries[] = {
        [](auto& index) { index.Bundles[1].Name = "../content/game"; },
        [](auto& index) { index.Bundles[1].Name = "/game"; },
        [](auto& index) { index.Bundles[1].Hash.replace(0, 4, "/../"); },
        [](auto& index) { index.Bundles[1].Size = -1; },
        [](auto& index) { index.Pages[0].Size = {1 << 30, 1 << 30}; },
        [](auto& index) { index.Pages[0].Levels = 1 << 30; },
        [](auto& index) { index.Pages[0].Member.Bundle = 9; },
        [](auto& index) { index.Pages[0].Format = static_cast<PixelFormat>(9); },
        [](auto& index) { index.Pages[0].Format = PixelFormat::Distance; },
        [](auto& index) { index.Assets.back().Member.Size = 1ull << 40; },
        [](auto& index) { index.Assets.back().Dependencies = {index.Assets.size() - 1}; },
        [](auto& index) { index.Assets.back().Leads = {index.Assets.size()}; },
        [](auto& index) { index.Assets.front().Leads = {0}; },
        [](auto& index) { index.Assets.back().Kind = static_cast<AssetKind>(77); },
        [&](auto& index) { index.Assets[sprite].Page = 9; },
        [&](auto& index) { index.Assets[sprite].Layout.Region.Origin.x = std::numeric_limits<int>::max(); },
    };

    for (const auto& forge : forgeries)
    {
        // A fresh copy each time, so that just one thing is wrong and the failure belongs to it.
        CatalogueIndex forged = sound;
        forge(forged);
        Folder.Write(file, forged.Serialise());
        Restart();
        EXPECT_THAT(FailureOfLoading(), HasSubstr(CatalogueIndex::FileName)) << "forgery " << &forge - forgeries;
    }
}
}
}
