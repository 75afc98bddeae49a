#include "RenderTest.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/render/gl/GlPipeline.h"

#include <GLES3/gl3.h>

namespace Vasker::Engine
{
namespace
{
constexpr Vector2Int Screen{540, 960};

/// Keeps the programs of pipelines in a file of its own.
class ProgramCacheTest : public RenderTest
{
protected:
    // For a context.
    ProgramCacheTest() { Capture(); }

    /// Rehearses a pipeline that keeps its programs in `file`, unless told not to, and gives the colour in which it
    /// then draws a red quad.
    static Color32 RehearseAndDraw(const std::filesystem::path& file, bool isRehearsed = true)
    {
        GlPipeline pipeline{file};
        for (int step = 0; isRehearsed && step < 1000 && !pipeline.IsRehearsed(); ++step)
            pipeline.Rehearse();
        EXPECT_EQ(pipeline.IsRehearsed(), isRehearsed);

        Batcher batcher;
        batcher.Begin(Screen, 1);
        const Rect half{{}, {270, 960}};
        batcher.Use({.Clip = {{}, Screen}}, half);
        batcher.Add(MakeQuad(half, {}, {255, 0, 0}));
        batcher.Finish();
        pipeline.Draw(batcher, {{}, Screen}, {0, 0, 1});
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return Picture{GlPipeline::Read({{}, Screen})}.At({100, 480});
    }

    Color32 RehearseAndDraw() const { return RehearseAndDraw(Folder.Path() / Name); }

    static constexpr const char* Name = "programs.bin";
    TemporaryFolder Folder;
};

/// The same file with the bytes of each binary replaced, so that it is whole but GL must refuse what it holds.
std::string WithForeignBinaries(std::string_view content)
{
    // Its second line.
    const std::size_t driverStart = content.find('\n') + 1;
    const std::string_view driver = content.substr(driverStart, content.find('\n', driverStart) - driverStart);
    auto binaries = GlProgramCache::Parse(content, driver);
    for (auto& [sources, binary] : binaries)
        std::ranges::fill(binary.Bytes, std::uint8_t{0x5a});
    return GlProgramCache::Format(driver, binaries);
}

TEST_F(ProgramCacheTest, AFileThatIsMissingDamagedOrAnotherDriversIsCompiledPastAndReplaced)
{
    ASSERT_THAT(RehearseAndDraw(), IsColor("red"));
    const std::string good = Folder.Read(Name);
    ASSERT_FALSE(good.empty());

    // Read and used as it is.
    EXPECT_THAT(RehearseAndDraw(), IsColor("red"));
    EXPECT_EQ(Folder.Read(Name), good);

    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::string otherDriver = good;
    otherDriver[good.find('\n') + 1] ^= 0x01;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"cut short", good.substr(0, good.size() / 2)},
        {"a byte changed", flipped},
        {"another driver's", otherDriver},
        {"binaries that GL refuses", WithForeignBinaries(good)},
        {"empty", ""},
        {"no cache at all", "{\"UserData\": 1}"},
    };
    for (const auto& [name, content] : cases)
    {
        Folder.Write(Name, content);
        EXPECT_THAT(RehearseAndDraw(), IsColor("red")) << name;
        // A driver gives the same binaries for the same sources.
        EXPECT_EQ(Folder.Read(Name), good) << name;
    }
}

TEST_F(ProgramCacheTest, AFrameKeepsTheProgramsThatItCompiledWithoutARehearsal)
{
    EXPECT_THAT(RehearseAndDraw(Folder.Path() / Name, false), IsColor("red"));
    const std::string drawn = Folder.Read(Name);
    EXPECT_FALSE(drawn.empty());

    // The rehearsal adds the rest.
    EXPECT_THAT(RehearseAndDraw(), IsColor("red"));
    EXPECT_GT(Folder.Read(Name).size(), drawn.size());
}

TEST_F(ProgramCacheTest, APlaceThatCannotBeWrittenOnlyMeansCompilingAgain)
{
    EXPECT_THAT(RehearseAndDraw(Folder.Path() / "missing" / Name), IsColor("red"));
    EXPECT_THAT(RehearseAndDraw({}), IsColor("red"));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "missing"));
}
}
}
