/*
 * Draws one sprite field in two ways, through the engine's scene and through a bare loop, and
 * compares their times and pictures. In each frame the field takes one step, which both sides then
 * draw, so they have the same work. The times of the two sides and of the engine's logic are
 * gathered in step and reduced to medians once the warm-up is dropped. The pictures are compared
 * after the last frame, outside the timing.
 */
#include "SpritesBench.h"

#include "BareLoop.h"
#include "engine/Engine.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlPipeline.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <numeric>

namespace Vasker::Bench
{
using namespace Engine;

namespace
{
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Shaders are compiled and textures uploaded in these.
constexpr int WarmUpFrames = 5;

/// The sprite field as nodes of a scene whose unit is a pixel.
class SpriteScene
{
public:
    // Keeps a reference to the field, which must outlive this object. The renderers are given the
    // addresses of the two sprites held here.
    SpriteScene(Scene& scene, const SpriteField& field, const Pixels& background, const Pixels& ball)
        : _field{field},
          _background{"background",
                      std::make_shared<Texture>(background),
                      {.Region = {{}, background.Size}, .Size = background.Size, .PixelsPerUnit = 1, .IsOpaque = true}},
          _ball{"ball",
                std::make_shared<Texture>(ball),
                {.Region = {{}, ball.Size}, .Size = Vector2{SpriteField::SpriteSize}, .PixelsPerUnit = 1}}
    {
        const Vector2 middle = Vector2{SpriteField::ScreenSize} / 2.0f;
        const Ref<Node> backdrop = scene.CreateNode("Backdrop");
        backdrop->SetPosition(middle);
        // The size is half the height in view: 480 for a screen of 960. With the camera in the
        // middle, field coordinates and screen pixels coincide.
        backdrop->AddComponent<Camera>()->SetOrthographicSize(middle.y);
        backdrop->AddComponent<SpriteRenderer>()->SetSprite(&_background);

        while (_nodes.size() < field.Positions().size())
            _nodes.emplace_back(scene.CreateNode("Ball"))->AddComponent<SpriteRenderer>()->SetSprite(&_ball);
    }

    void FollowField()
    {
        for (std::size_t index = 0; index < _nodes.size(); ++index)
            _nodes[index]->SetLocalPosition(_field.Positions()[index]);
    }

private:
    const SpriteField& _field;
    Sprite _background;
    Sprite _ball;
    std::vector<Ref<Node>> _nodes;
};

template <class Work>
Milliseconds TimeOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Takes its own copy, since it drops and sorts. There must be more than WarmUpFrames times. For
// 100 timed frames, 105 come in and the result is the one at index 50 of those left, the upper of
// the two middle ones.
double MedianAfterWarmUp(std::vector<Milliseconds> times)
{
    times.erase(times.begin(), times.begin() + WarmUpFrames);
    std::ranges::sort(times);
    return times[times.size() / 2].count();
}

/// Rounding may move an edge, but no more than that.
void CheckAlike(const Pixels& one, const Pixels& other)
{
    // The bytes are widened to int before the subtraction, so a difference cannot wrap. The limit
    // below is on the mean: one byte in twenty off by one still passes.
    const auto difference = std::transform_reduce(one.Bytes.begin(), one.Bytes.end(), other.Bytes.begin(), 0.0,
                                                  std::plus{}, [](int a, int b) { return std::abs(a - b); });
    if (difference / static_cast<double>(one.Bytes.size()) > 0.05)
        throw std::runtime_error{"The engine and the bare loop drew different pictures"};
}
}

SpritesResult RunSpritesBench(int sprites, int frames)
{
    SimulatedDevice device{SpriteField::ScreenSize};
    SimulatedDisplay& display = device.Display();
    display.SetVisible(true);
    display.BeginDrawing();
    Vasker::Engine::Engine engine{device};

    SpriteField field{sprites};
    const Pixels background = SpriteField::Background();
    const Pixels ball = SpriteField::Ball();
    SpriteScene scene{engine.Scenes().Active(), field, background, ball};
    BareLoop bare{field, background, ball};

    std::vector<Milliseconds> times, bareTimes, logicTimes;
    for (int frame = 0; frame < WarmUpFrames + frames; ++frame)
    {
        field.Step();
        // Copying the positions into the nodes counts as the engine's work.
        times.push_back(TimeOf([&] {
            scene.FollowField();
            engine.RunFrame();
        }));
        // Taken from the frame that has just run. The median of these differences need not equal
        // the difference of the medians.
        logicTimes.push_back(times.back() - engine.Rendering().Stats().GlTime);
        bareTimes.push_back(TimeOf([&] {
            bare.Draw();
            display.Present();
        }));
    }

    // The bare loop was the last to draw, so its picture is read before the engine is asked for
    // its own.
    const Pixels barePicture = GlPipeline::Read({{}, SpriteField::ScreenSize});
    CheckAlike(barePicture, engine.Rendering().Capture());
    return {MedianAfterWarmUp(times), MedianAfterWarmUp(bareTimes), MedianAfterWarmUp(logicTimes),
            engine.Rendering().Stats().DrawCalls};
}
}
