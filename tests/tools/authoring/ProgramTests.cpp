/*
 * Starts the built authoring program through the shell, in a temporary folder with its own
 * content, and judges it by its exit status, its two output streams and the files it leaves. Each
 * run overwrites the captured streams, so a test has to read them before it starts the next run.
 */
#include "authoring/ReadPng.h"
#include "engine/catalogue/CatalogueOptions.h"
#include "engine/device/storage/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vasker::Authoring
{
namespace
{
using testing::HasSubstr;

/// Runs the built program from a folder that has a little content of its own.
class AuthoringProgramTest : public testing::Test
{
protected:
    AuthoringProgramTest()
    {
        Folder.Write("content/manifest.xml", R"(<Manifest><Folder path="*" bundle="{1}"/></Manifest>)");
        Folder.Write("content/world/lawn.svg", R"(<svg viewBox="0 0 400 200"><rect width="400" height="200"/></svg>)");
        // The lawn is 4 units wide from its left edge. This point and the one at 2.995 meet at
        // 1.995, between column 199 at 1.99 and column 200 at 2.00, so the cut gives two equal
        // halves.
        Folder.Write("content/world/garden.xml", R"(<Node><EpisodeView/><SpriteRenderer sprite="lawn"/>
            <Node name="cats"><Node position="0.995 -1"><SearchedItemView ID="cat"/></Node></Node></Node>)");
    }

    bool Succeeds(std::string_view arguments) const
    {
        const auto program = std::filesystem::path{PackedContentFolder()}.replace_filename("bin") / "authoring";
        // The paths in the arguments are relative to the folder, hence the cd. If that fails, the
        // program does not run and the call counts as failed.
        const std::string line =
            fmt::format("cd '{}' && '{}' {} >output 2>errors", Folder.Path().string(), program.string(), arguments);
        return std::system(line.c_str()) == 0;
    }

    bool Slices(std::string_view fields, std::string_view options = {}) const
    {
        // The node "cats" here adds its point to the "cats" of the template, whose own point stays
        // first.
        Folder.Write("mask.xml", fmt::format(R"(<Node template="world/garden"><MaskSlicer sourceSprite="." {}/>
            <Node name="cats"><Node name="Second" position="2.995 -1"/></Node></Node>)",
                                             fields));
        return Succeeds(fmt::format("slice-mask mask.xml --content content {}", options));
    }

    TemporaryFolder Folder;
};

TEST_F(AuthoringProgramTest, SlicesATemplateThatNestsTheContent)
{
    EXPECT_FALSE(Slices(R"(PointsObjectName="dogs")"));
    EXPECT_THAT(Folder.Read("errors"), HasSubstr(R"(no points object "dogs")"));
    // Has to come before the first successful run, which creates this folder by default.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Assets"));

    ASSERT_TRUE(Slices(R"(noiseAmplitude="0")")) << Folder.Read("errors");
    EXPECT_THAT(Folder.Read("errors"), testing::Not(HasSubstr("[error]")));
    EXPECT_EQ(Folder.Read("output"), "Assets/SlicedSprites/maskPiece_0.png 200x200 at 0 0\n"
                                     "Assets/SlicedSprites/maskPiece_1.png 200x200 at 200 0\n");
    EXPECT_TRUE(ReadPng(Folder.Path() / "Assets/SlicedSprites/maskPiece_1.png").Bytes ==
                std::vector<std::uint8_t>(200 * 200 * 4, 255));

    // The default noise stays on here, as the seed only shapes the waves of the edges.
    ASSERT_TRUE(Slices(R"(saveFolder="one")", "--seed 1") && Slices(R"(saveFolder="two")", "--seed 2"));
    EXPECT_TRUE(Folder.Read("one/maskPiece_0.png") != Folder.Read("two/maskPiece_0.png"));
}

TEST_F(AuthoringProgramTest, ChecksAnExportAndItsPictures)
{
    ASSERT_TRUE(Slices(R"(saveFolder="level")"));
    const auto accepts = [&](std::string_view name) {
        // The name goes in as raw JSON, quotes included, so that a case can also pass a number.
        // Doubled braces are literal ones to fmt.
        Folder.Write("level/export_ps.json", fmt::format(R"({{"canvasWidth": "400", "canvasHeight": "200", "pieces": [
            {{"name": "cats", "pieces": [{{"name": {}, "x": 1.5, "y": 2, "width": 30, "height": 40}}]}}]}})",
                                                         name));
        return Succeeds("check-export level/export_ps.json");
    };

    EXPECT_TRUE(accepts(R"("maskPiece_0")"));
    EXPECT_EQ(Folder.Read("output"), "Canvas 400x200\ncats/\n  maskPiece_0 30x40 at 1.5 2\n");

    const std::pair<const char*, const char*> cases[] = {
        {R"("dog")", "no dog.png"}, {R"("../dog")", "leads out"}, {"7", "$.pieces[0].pieces[0].name"}};
    for (const auto& [name, fault] : cases)
    {
        EXPECT_FALSE(accepts(name));
        EXPECT_THAT(Folder.Read("errors"), HasSubstr(fault));
        // A rejected export prints nothing, not even the line for its canvas, which is sound in
        // all these cases.
        EXPECT_EQ(Folder.Read("output"), "");
    }
}
}
}
