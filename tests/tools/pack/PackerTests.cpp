/*
 * Runs the packer over a small set of sources and checks what it makes, what it refuses and what
 * it leaves alone. PackerTest writes the sources, and the tests then change, break or remove some
 * of them and pack again. Counts of remade sprites, pages and sounds show how much work a run
 * repeated, while comparing whole folders shows that the output does not depend on what was packed
 * before. The last test starts the packer as a separate process to see it wait for a lock.
 */
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "support/ChildProcess.h"
#include "support/ContentTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vasker::Engine
{
namespace
{
using testing::HasSubstr;

// Gives the faulty scenes a component with a reference to a node, so that references to a missing
// node or to the template itself can be tried.
struct Link : Component
{
    void DeclareFields(FieldList& fields) override { fields.Add("to", To); }

    Ref<Node> To;
};

// Registers the component before the tests run, so that the packer knows the element <Link>.
const Registered<Link> Registration;

class PackerTest : public ContentTest
{
protected:
    PackerTest()
    {
        // Three sprites on two pages: plum and fig in one folder, star in the other. The template
        // Badge uses the star.
        Write("game/fruit.svg", Fruit("red"));
        Write("lobby/star.svg", Square());
        Write("lobby/Badge.xml", R"(<Node><Image sprite="star"/></Node>)");
    }

    // Only the plum takes the colour, so another colour changes one sprite and leaves the fig as
    // it was.
    static std::string Fruit(std::string_view plumColor)
    {
        return fmt::format(
            R"(<svg><circle data-sprite="plum" r="9" fill="{}"/><circle data-sprite="fig" r="7"/></svg>)", plumColor);
    }

    /// Sprites, pages and sounds.
    std::array<int, 3> MadeByNextRun() const
    {
        // RunPack gives no report when there was nothing to do, and value() then throws. A result
        // of three zeros therefore still means that the run had work.
        const Pack::PackReport report = RunPack().value();
        return {report.Sprites, report.Pages, report.Sounds};
    }
};

TEST_F(PackerTest, AFaultNamesItsFileAndLineAndLeavesTheOutputAlone)
{
    struct Case
    {
        std::string File;
        /// The fault is on the second line.
        std::string Text;
        std::string Problem;
    };
    const Case cases[] = {
        {"game/A.xml", "<Node>\n<Node></Nod></Node>", "mismatch"},
        {"game/A.xml", "<Node>\n<Imag/></Node>", "unknown component \"Imag\""},
        {"game/A.xml", "<Node><Image\nspright='star'/></Node>", "no field \"spright\""},
        {"game/A.xml", "<Node>\n<Image sprite='moon'/></Node>", "missing Sprite \"moon\""},
        {"game/A.xml", "<Node>\n<Link to='Nowhere'/></Node>", "no node \"Nowhere\""},
        {"game/A.xml", "<Node>\n<Link to='@A'/></Node>", "refers to itself"},
        {"game/A.xml", "<Node>\n<Node template='game/Badge'/></Node>", "no template \"game/Badge\""},
        {"game/A.xml", "<Node template='Badge'>\n<Image sprite='moon'/></Node>", "missing Sprite \"moon\""},
        {"game/A.xml", "\n<Settings/>", "unknown data asset"},
        {"game/a.json", "{\"a\": 1,\n}", "syntax error"},
        {"game/a.svg", "<svg>\n<g></svg>", "mismatch"},
        {"game/a.svg", "<svg>\n<use href='#gone'/></svg>", "\"gone\""},
        {"game/a.svg", "<svg>\n<circle r='5' fill='url(#gone)'/></svg>", "\"gone\""},
        {"game/a.svg", "<svg>\n<path d='M0 0h9q1 2 3z'/></svg>", "broken at \"q1 2 3z\""},
        {"game/a.svg", "<svg>\n<g data-sprite='void'/></svg>", "draws nothing"},
        {"game/a.svg", "<svg>\n<circle data-sprite='sun' r='3000'/></svg>", "data-density"},
        {"game/a.svg", "<svg>\n<circle data-sprite='sun' r='9' data-boarder='2'/></svg>", "no such setting"},
        {"game/a.svg", "<svg>\n<circle data-sprite='sun' r='9' data-border='2'/></svg>", "needs a box"},
        {"shop/a.svg", "<svg>\n<circle data-sprite='star' r='9'/></svg>", "lobby/star.svg:1"},
        {"game/a.sfx", "synth 0.1 sine 440\nyodel\n", "yodel"},
        {"manifest.xml", "<Manifest>\n<Folder path='none' lables='A'/></Manifest>", "no such setting"},
        {"manifest.xml", "<Manifest>\n<Folder path='none' address='{1}/{name}'/></Manifest>", "nothing to fill"},
        {"manifest.xml", "<Manifest>\n<Folder path='*' bundle='../{1}'/></Manifest>", "bundle"},
    };
    // A good pack comes first, so that there is output which a failing run could spoil.
    RunPack();
    const auto output = FilesIn("content");

    for (const Case& each : cases)
    {
        Write(each.File, each.Text);
        EXPECT_THAT([&] { RunPack(); }, testing::ThrowsMessage<std::runtime_error>(
                                            AllOf(HasSubstr(each.File + ":2: "), HasSubstr(each.Problem))))
            << each.Text;
        // Without this the fault would still be there for the next case, which might then fail for
        // the wrong reason.
        std::filesystem::remove(Packing.Sources / each.File);
    }
    EXPECT_TRUE(FilesIn("content") == output);
}

TEST_F(PackerTest, RefusesFilesThatItHasNoPlaceFor)
{
    // The first lies outside any folder and the second is of a kind that is not taken. The text
    // "1" is valid JSON, so the place of the first file is at fault and not its content.
    for (const std::string file : {"stray.json", "game/photo.png"})
    {
        Write(file, "1");
        EXPECT_THAT([&] { RunPack(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file + ":1: ")));
        std::filesystem::remove(Packing.Sources / file);
    }
}

// Each step starts from what the step before left behind, so their order matters. The counts are
// in the order sprites, pages, sounds.
TEST_F(PackerTest, RedoesOnlyWhatHasChanged)
{
    using Made = std::array<int, 3>;
    Write("game/pop.sfx", "synth 0.1 sine 440\n");
    EXPECT_EQ(MadeByNextRun(), (Made{3, 2, 1}));
    // With no source changed, the second run has nothing to report.
    EXPECT_FALSE(RunPack());

    Write("game/fruit.svg", Fruit("blue"));
    EXPECT_EQ(MadeByNextRun(), (Made{1, 1, 0})) << "one sprite of a sheet";

    Write("lobby/Badge.xml", "<Node/>");
    EXPECT_EQ(MadeByNextRun(), (Made{0, 0, 0})) << "a template";

    // The run notices the missing bundle, yet draws no sprite or page again.
    std::filesystem::remove(Packing.Output / BundleIn("content", "game"));
    EXPECT_EQ(MadeByNextRun(), (Made{0, 0, 0})) << "a lost bundle";

    Write("style.css", "circle { fill: green }");
    // All three sprites are drawn again because the style might touch them, but only the page with
    // the two circles comes out different.
    EXPECT_EQ(MadeByNextRun(), (Made{3, 1, 0})) << "the stylesheet, which leaves the star as it was";
}

TEST_F(PackerTest, AnyHistoryEndsInTheSameFilesAsACleanRun)
{
    Write("web/moon.svg", Square());
    Write("old/Gone.xml", "<Node/>");
    RunPack();
    std::filesystem::remove_all(Packing.Sources / "old");
    std::filesystem::remove_all(Packing.Sources / "web");
    Write("game/fruit.svg", Fruit("blue"));
    // Cuts the last byte off each file in the work folder, so that the next run meets damaged
    // leftovers. For an empty file the length wraps round to the largest value, and substr still
    // gives an empty string.
    for (const auto& [name, bytes] : FilesIn("content-work"))
        Folder.Write("content-work/" + name, bytes.substr(0, bytes.size() - 1));

    RunPack();
    Pack::PackContent({Packing.Sources, Folder.Path() / "clean"});

    EXPECT_TRUE(FilesIn("content") == FilesIn("clean"));
    // An equal count shows that the work folder keeps nothing of the removed sources.
    EXPECT_EQ(FilesIn("content-work").size(), FilesIn("clean-work").size());
    EXPECT_TRUE(FilesIn("content-remote").empty());
}

TEST_F(PackerTest, APackIntoAFolderThatAnotherIsPackingIntoWaitsForItsTurn)
{
    // What the other pack holds while it runs.
    std::filesystem::create_directories(Packing.Output);
    // O_CLOEXEC keeps the descriptor out of the child process. An inherited copy would share the
    // lock and hold it even after the close below.
    const int other = open(Packing.Output.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);

    // These few sources have no scene to audit, so the run ends in a failure after the packing.
    const auto program = std::filesystem::path{PackedContentFolder()}.replace_filename("bin") / "pack";
    ChildProcess pack{{program, Packing.Sources, "--output", Packing.Output}, Folder.Path() / "errors"};
    // Reading this line blocks until the child has reached the lock, so the check for an empty
    // folder does not run too early.
    EXPECT_EQ(pack.ReadLine(), "Waiting for another pack into " + Packing.Output.string());
    EXPECT_TRUE(FilesIn("content").empty());

    // Closing the only descriptor releases the lock and lets the child go on.
    close(other);
    EXPECT_THAT(pack.ReadLine(), testing::Optional(testing::StartsWith("Packed 5 assets")));
    EXPECT_TRUE(FilesIn("content").contains(std::string{CatalogueIndex::FileName}));
}
}
}
