#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "support/ContentTest.h"

namespace Vasker::Engine
{
namespace
{
/// Three squares from three bundles, each half over the last.
class PageTest : public ContentTest
{
protected:
    PageTest()
    {
        Write("manifest.xml",
              R"(<Manifest><Folder path="*" bundle="{1}" stacked="true" closestView="400"/></Manifest>)");
        Write("a/red.svg", Square("#f00", 100));
        Write("b/green.svg", Square("#0f0", 103));
        Write("c/blue.svg", R"(<svg viewBox="0 0 100 100"><path fill="#00f" d="M0 0h100v100H0z"/>
                               <path stroke="#fff" d="M60 0l30 100"/></svg>)");
        Write("a/Row.xml", R"(<Node><Camera orthographicSize="2"/>
            <Node position="-1 0.5"><SpriteRenderer sprite="red"/></Node>
            <Node position="-0.5 0.5"><SpriteRenderer sprite="green"/></Node>
            <Node position="0 0.5"><SpriteRenderer sprite="blue"/></Node></Node>)");
        Device.Display().Resize({400, 400});
        RunPack();
    }

    Picture Show(bool skipsUnseenLevels)
    {
        Row = {};
        Content.SkipsUnseenLevels = skipsUnseenLevels;
        Restart();
        Row = LoadNow<Template>("Row");
        TheEngine->Scenes().Active().Instantiate(Row.Result()->Root());
        return Capture();
    }

    Operation<Ref<Template>> Row;
};

TEST_F(PageTest, PagesThatAreLoadedTogetherAreDrawnInOneCallAndGoWithTheLastOfThem)
{
    const Picture picture = Show(false);

    EXPECT_EQ(Rendering().Stats().DrawCalls, 1);
    EXPECT_THAT(picture.At({125, 200}), IsColor("#f00"));
    EXPECT_THAT(picture.At({175, 200}), IsColor("#0f0"));
    EXPECT_THAT(picture.At({225, 200}), IsColor("#00f"));

    const auto green = LoadNow<Sprite>("green");
    Row.Release();
    EXPECT_GT(Assets().ResidentBytes(), 0);
    green.Release();
    EXPECT_EQ(Assets().ResidentBytes(), 0);
    EXPECT_EQ(LoadNow<Sprite>("green").Result()->Atlas()->Size(), (Vector2Int{2048, 216}));
}

TEST_F(PageTest, LevelsThatWouldNotBeDrawnAreLeftOutUntilTheScreenGrows)
{
    const Picture small = Show(false);
    const std::size_t allBytes = Assets().ResidentBytes();
    Device.Display().Resize({800, 800});
    const Picture large = Show(false);

    Device.Display().Resize({400, 400});
    EXPECT_TRUE(Show(true).Raw().Bytes == small.Raw().Bytes);
    EXPECT_LT(Assets().ResidentBytes(), allBytes / 3);

    Device.Display().Resize({800, 800});
    RunFrames(2);
    EXPECT_TRUE(Capture().Raw().Bytes == large.Raw().Bytes);
}
}
}
