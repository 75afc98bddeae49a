/*
 * Sets the stage for camera tests: a scene with a camera and a HUD, a container with the engine's
 * and the camera's services, and a map. Tests fetch a service through Get, call it or move the
 * fingers, and read the outcome from Place and Size. The constructor's order matters, because the
 * camera's services are installed with the scene's camera and HUD, and StartEpisode needs the
 * filled container.
 */
#pragma once

#include "engine/di/EngineInstaller.h"
#include "episode/camera/CameraFocusService.h"
#include "episode/camera/CameraInstallers.h"
#include "episode/camera/TouchProviderView.h"
#include "episode/hud/HudPanelsPercentageProviderGame.h"
#include "support/CanvasTest.h"

#include <glm/geometric.hpp>

namespace Vasker::Episode
{
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(Vector2{arg}, Vector2{x, y}) < 0.01f;
}

/// The camera's services over a map of 20 by 30 with an item at (2, 2), and a HUD whose scrolling bottom panel hides a
/// fifth of the screen. To begin with, a world unit is 50 pixels.
class CameraTest : public CanvasTest
{
protected:
    // In pixels: the middle of the 540 by 960 screen is (270, 480), and two units of 50 pixels
    // further each way is (370, 580).
    static constexpr Vector2 OnItem{370, 580};
    static constexpr Vector2 OnPanel{270, 60};

    CameraTest()
    {
        OpenScene(R"(<Scene>
            <Node name="Camera" position="0 0"><Camera orthographicSize="9.6"/></Node>
            <Node name="Hud">
              <Canvas mode="Camera" sortingLayer="HUD"/><GraphicRaycaster/>
              <HudFacade RootCanvasRectTransform="." SafeArea="Safe" BottomPanel="Safe/Bottom"/>
              <Node name="Safe" inset="0">
                <SafeArea/>
                <Node name="Bottom" anchor="0 0 1 0" pivot="0.5 0" size="0 384">
                  <Image/><ScrollRect content="Goals" horizontal="true"/><Node name="Goals" size="3000 100"/>
                </Node>
              </Node>
            </Node></Scene>)");
        Lens = Camera::MainOf(ActiveScene());
        Hud = ActiveScene().FindComponent<HudFacade>();
        Services = std::make_unique<Container>(&ActiveScene());
        InstallEngine(*Services, *TheEngine);
        CameraInstallerConcreteScene::InstallBindings(
            *Services,
            {Lens, Lens, std::make_shared<HudPanelsPercentageProviderGame>(Hud), std::make_shared<MapSizeProvider>()});
        Services->Initialize();
        StartEpisode();
    }

    // May be called again within a test: the old map goes, and the clamp gets the bounds of the
    // new one, which has to be built first.
    void StartEpisode()
    {
        if (Map)
            Map->Destroy();
        Map = Services->Instantiate(*Read(R"(<Node><BoxCollider2D size="20 30"/><TouchProviderView/>
            <Node position="2 2"><BoxCollider2D/></Node></Node>)"));
        Get<ICameraClamp>().SetBounds(Map->GetComponent<TouchProviderView>()->Bounds());
        RunFrames();
    }

    template <class T>
    T& Get() const
    {
        return Services->Resolve<T>();
    }

    Vector2 Place() const { return Vector2{Lens->Transform().Position()}; }
    float Size() const { return Lens->OrthographicSize(); }

    /// Two fingers land 100 pixels apart, one opens the gap by `pixels`, and both stay down.
    void Pinch(Vector2 at, float pixels)
    {
        Finger.Down(at);
        SecondFinger.Down(at + Vector2{100, 0});
        // With 50 the gap grows from 100 to 150 pixels and its middle moves by 25, since the first
        // finger rests.
        SecondFinger.MoveBy({pixels, 0});
    }

    void LiftBoth()
    {
        SecondFinger.Up();
        Finger.Up();
    }

    Ref<Camera> Lens;
    Ref<HudFacade> Hud;
    Ref<Node> Map;
    // Declared last and so destroyed first, while the members above still exist.
    std::unique_ptr<Container> Services;
};
}
