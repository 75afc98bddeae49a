/*
 * Runs an engine on a simulated device and checks at the end that nothing is left of it. Errors
 * are collected from before the engine starts until after it has gone, and live objects are
 * compared with the counts taken before.
 */
#include "support/EngineTest.h"

#include "engine/base/Log.h"
#include "engine/scene/TemplateReader.h"
#include "support/TestFont.h"

#include <cmath>

namespace Vasker::Engine
{
EngineTest::EngineTest()
{
    _listening = Log::Listen([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            _errors.emplace_back(message);
    });
    TheEngine = std::make_unique<Engine>(Device);
}

EngineTest::~EngineTest()
{
    // Subscriptions end first, then the scenes, then the assets their nodes use, and the engine
    // last. Only then can the counts be compared.
    Scope.Dispose();
    TheEngine->Scenes().Shutdown();
    _assets.clear();
    TheEngine.reset();

    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Live.Nodes, _liveBefore.Nodes);
    EXPECT_EQ(Live.Tasks, _liveBefore.Tasks);
    EXPECT_EQ(Live.Tweens, _liveBefore.Tweens);
    EXPECT_EQ(Live.Subscriptions, _liveBefore.Subscriptions);
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        TheEngine->RunFrame();
}

void EngineTest::RunFor(Seconds duration)
{
    // Rounded, so a quotient a hair below a whole number does not lose a frame.
    RunFrames(static_cast<int>(std::lround(duration / SimulatedClock::FrameTime)));
}

std::unique_ptr<Node> EngineTest::Read(std::string_view xml)
{
    return ReadNodes(Markup::Parse(xml, "test.xml"), *this);
}

Ref<Node> EngineTest::Build(std::string_view xml)
{
    return ActiveScene().Instantiate(*Read(xml));
}

void EngineTest::OpenScene(std::string_view xml, std::string name)
{
    SceneTemplate layout{std::move(name), Read(xml)};
    TheEngine->Scenes().Open(layout);
}

std::vector<std::string> EngineTest::TakeErrors()
{
    return std::exchange(_errors, {});
}

Ref<Asset> EngineTest::Find(AssetKind kind, std::string_view name)
{
    const auto found = _assets.find({kind, std::string{name}});
    if (found != _assets.end())
        return found->second.get();
    // The default font is made when first asked for and then kept, so later calls find it above.
    return kind == Font::Kind && name == Font::DefaultName ? AddAsset(MakeTestFont()) : nullptr;
}
}
