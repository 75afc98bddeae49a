/*
 * Drives a small menu scene through text commands and checks both the JSON answers and what
 * reaches the engine. CommandsTest opens the scene, and Answer runs one line through a Commands
 * object made for that line alone. What has to last between lines, such as a finger held down, is
 * therefore kept by the engine and the device. The last test uses Serve instead, which reads its
 * lines from a stream.
 */
#include "engine/async/FrameLoop.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Button.h"
#include "playtest/Commands.h"
#include "support/EngineTest.h"

#include <sstream>

namespace Vasker::Playtest
{
namespace
{
class CommandsTest : public EngineTest
{
protected:
    CommandsTest()
    {
        OpenScene(R"(
            <Scene>
              <Node name="Canvas">
                <Canvas/><GraphicRaycaster/><Image/>
                <Node name="Play" size="400 200" anchor="0 1" pivot="0 1" position="100 -60">
                  <Image/><Button face="Caption"/>
                  <Node name="Caption" inset="0"><Label text="Play"/></Node>
                </Node>
                <Node name="Hidden" active="false"><Node name="Inside"/></Node>
              </Node>
            </Scene>)",
                  "Menu");
    }

    std::string Answer(std::string_view line, PointerKind pointer = PointerKind::Mouse)
    {
        return Commands{*TheEngine, Device, pointer}.Run(line).Text();
    }

    // Paths start below the first root, which is the Canvas node. The result of Find is
    // dereferenced, so the node has to exist.
    Node& NodeAt(std::string_view path) const { return *ActiveScene().Roots().front()->Find(path); }
};

TEST_F(CommandsTest, TheTreeSaysWhereToTap)
{
    int clicks = 0;
    NodeAt("Play").GetComponent<Button>()->Clicked().Subscribe([&] { ++clicks; }).AddTo(Scope);

    const Json tree = Json::Parse(Answer("tree"));
    const Json::Items& nodes = *tree.Find("nodes")->As<Json::Items>();
    EXPECT_EQ(tree.Find("scene")->Text(), "\"Menu\"");
    // Canvas, Play and Caption are listed; the inactive node and its child are left out.
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_TRUE(nodes[0].Find("parent")->IsNull());
    EXPECT_EQ(*nodes[1].Find("parent"), *nodes[0].Find("id"));
    // Rectangles are in pixels from the top left. Here a pixel is two canvas units, so position
    // 100, -60 and size 400 by 200 become 50, 30, 200, 100.
    EXPECT_THAT(FromJson<std::vector<float>>(*nodes[1].Find("rect")), testing::ElementsAre(50, 30, 200, 100));
    EXPECT_EQ(*nodes[1].Find("components")->Find("Button")->Find("face"), *nodes[2].Find("id"));
    EXPECT_EQ(nodes[1].Find("text"), nullptr);
    EXPECT_EQ(nodes[2].Find("text")->Text(), "\"Play\"");

    // The topmost node comes first, and the caption over the button is not among the hits.
    EXPECT_EQ(Answer("hits 60 40"),
              "{\"ids\":[" + nodes[1].Find("id")->Text() + "," + nodes[0].Find("id")->Text() + "]}");
    // On a screen 960 pixels high this would be the button if y were counted from the bottom,
    // since 960 - 920 = 40.
    EXPECT_EQ(Answer("tap 60 920"), "{}");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Answer("tap 60 40"), "{}");
    EXPECT_EQ(Answer("tap 60 40", PointerKind::Finger), "{}");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CommandsTest, EachEventReachesTheGameInItsOneFrame)
{
    const Input& input = TheEngine->Inputs();
    TheEngine->Inputs().SetTextInput(true);
    // The steps build on each other: lifting finger 1 leaves the first one down, and losing the
    // focus then ends that touch too. Commands count y downwards and the engine upwards, so 20
    // becomes 940 and a move from 40 to 50 gives -10.
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"down 10 20", [&] { return input.Primary().WentDown && input.Primary().Position == Vector2{10, 940}; }},
        {"down 30 40 1", [&] { return input.TouchCount() == 2; }},
        {"move 35 50 1", [&] { return input.Pointers()[1].Delta == Vector2{5, -10}; }},
        {"up 1", [&] { return input.TouchCount() == 1; }},
        {"wheel -2", [&] { return input.WheelAxis() == -0.2f; }},
        {"back", [&] { return input.BackWentDown(); }},
        {"type two  words\r", [&] { return input.TypedText() == "two  words"; }},
        {"focus 0", [&] { return !Device.HasFocus() && input.TouchCount() == 0; }}};

    for (const auto& [line, hasArrived] : steps)
    {
        EXPECT_EQ(Answer(line, PointerKind::Finger), "{}") << line;
        EXPECT_TRUE(hasArrived()) << line;
    }
    Answer("wait 1.5");
    // One frame for each step, and 1.5 s of waiting at 60 frames a second makes 90 more.
    EXPECT_EQ(TheEngine->Frames().FrameCount(), std::ssize(steps) + 90);
}

TEST_F(CommandsTest, AMalformedCommandIsAnsweredAndDoesNothing)
{
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "tap 1 x", "down 1 2 3",
                             "focus 2", "type", "shot", "quit now", "shot /no/such/folder/a.png"})
    {
        EXPECT_THAT(Answer(line), testing::StartsWith("{\"error\":\"")) << line;
    }
    // A refused command does not even run a frame.
    EXPECT_EQ(TheEngine->Frames().FrameCount(), 0);
}

TEST_F(CommandsTest, ServingEndsByQuittingOnce)
{
    int quits = 0;
    TheEngine->Quitting().Subscribe([&] { ++quits; }).AddTo(Scope);
    const TemporaryFolder folder;
    // The file name has a space in it and the last line has no line break; both have to work.
    std::istringstream input{"shot " + (folder.Path() / "a b.png").string() + "\nback"};
    std::ostringstream output;

    Commands{*TheEngine, Device, PointerKind::Mouse}.Serve(input, output);

    EXPECT_EQ(output.str(), "{}\n{}\n");
    EXPECT_THAT(folder.Read("a b.png"), testing::StartsWith("\x89PNG"));
    // The input has no quit command, yet the game is told to quit exactly once.
    EXPECT_EQ(quits, 1);
}
}
}
