/*
 * Starts the application on a simulated device in three screen shapes and checks that its title
 * lies wholly on the screen. The counts of live objects and logged errors are taken before the
 * first start and compared after the last shutdown.
 */
#include "engine/base/LiveCounts.h"
#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"
#include "shell/application/Application.h"
#include "shell/scenes/SceneLoader.h"

#include <gtest/gtest.h>

namespace Vasker::Shell
{
namespace
{
TEST(ApplicationTest, ShowsItsWholeNameOnEveryScreenAndLeavesNothingBehind)
{
    const LiveCounts before = Live;
    const int errorsBefore = Log::ErrorCount();

    for (const Vector2Int& size : {Vector2Int{540, 1260}, Vector2Int{540, 960}, Vector2Int{720, 960}})
    {
        SCOPED_TRACE(size.y * 1.0 / size.x);
        SimulatedDevice device{size};
        device.Display().SetVisible(true);
        // Declared after the device and so destroyed before it, at the end of each pass.
        Application game{device, Settings::Load({}), 1};
        // The loader covers the scene that the game starts in, so that scene's picture waits for the developer's
        // panel, which shows it.
        ASSERT_EQ(game.Runtime().Scenes().Active().Name(), SceneNames::Initial);
        EXPECT_TRUE(game.Runtime().Scenes().Active().Roots().empty());
        game.Runtime().Assets().OpenScene(SceneNames::Initial);
        game.Runtime().RunFrame();

        std::vector<Rect> titles;
        for (const auto& root : game.Runtime().Scenes().Active().Roots())
        {
            for (const Ref<Label>& label : root->GetComponentsInChildren<Label>())
            {
                if (label->Text() == "Nookwood")
                    titles.push_back(game.Runtime().Rendering().ScreenRectOf(label->HostObject()));
            }
        }
        // Without this, a scene that has no title would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(titles.empty());
        // Cutting a rectangle to the screen leaves it unchanged only if no part of it sticks out.
        for (const Rect& title : titles)
            EXPECT_EQ(title.Intersection({{}, size}), title);
    }

    EXPECT_EQ(Live, before);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}
}
}
