#pragma once

#include <cstdint>
#include <memory>

namespace Vasker::Engine
{
class FrameLoop;
class IDevice;
class LayoutSystem;
class Random;
class SceneManager;

struct EngineOptions
{
    std::uint32_t Seed = 0;
};

/// The engine's systems on one device. One exists at a time, and any number may follow each other in a process.
class Engine
{
public:
    explicit Engine(IDevice& device, const EngineOptions& options = {});

    /// Ends the scenes first, while every system still works.
    ~Engine();

    /// Waits for the device's next frame and runs it.
    void RunFrame();
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    IDevice& Device() const { return _device; }
    FrameLoop& Frames() const { return *_frames; }
    Random& Chance() const { return *_chance; }
    SceneManager& Scenes() const { return *_scenes; }
    LayoutSystem& Layout() const { return *_layout; }

private:
    IDevice& _device;
    int _targetFrameRate = 60;
    std::unique_ptr<FrameLoop> _frames;
    std::unique_ptr<Random> _chance;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<LayoutSystem> _layout;
};

/// For the engine's own components, which nobody injects. Throws when there is none.
Engine& CurrentEngine();
}
