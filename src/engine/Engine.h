#pragma once

#include "engine/catalogue/CatalogueOptions.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Vasker::Engine
{
class Catalogue;
class FrameLoop;
class IDevice;
class Input;
class LayoutSystem;
class Lifecycle;
class Mixer;
class PointerEvents;
class Random;
class Renderer;
class SceneManager;
class TweenRunner;

struct EngineOptions
{
    std::uint32_t Seed = 0;

    /// From back to front. One of them must be "Default".
    std::vector<std::string> SortingLayers{"Background", "Default", "HUD", "UI", "Tutorial", "Overlay"};

    CatalogueOptions Content;
};

/// The engine's systems on one device. One exists at a time, and any number may follow each other in a process.
class Engine
{
public:
    explicit Engine(IDevice& device, const EngineOptions& options = {});

    /// Ends the scenes first, while every system still works.
    ~Engine();

    /// Waits for the device's next frame and runs it. Throws only what Fail was given.
    void RunFrame();
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// What the game stores in answer to a loss of focus or to quitting is on the disk before anything else happens.
    Observable<bool> FocusChanged() const;

    /// Comes once, at the end of the frame in which the player quits.
    Observable<> Quitting() const;

    /// Follows a loss of focus and Quitting, once all have heard of it: the last moment to store what they changed.
    Observable<> AboutToFlush() const;

    /// True from Quitting on: whoever runs the frames stops.
    bool IsQuitRequested() const;

    /// For a game that cannot go on. It quits at the end of the frame as if the player had, and RunFrame then throws
    /// `reason`. The first reason counts.
    void Fail(std::exception_ptr reason);
    bool HasFailed() const { return _failure != nullptr; }

    IDevice& Device() const { return _device; }
    FrameLoop& Frames() const { return *_frames; }
    Random& Chance() const { return *_chance; }
    TweenRunner& Tweens() const { return *_tweens; }
    Input& Inputs() const { return *_inputs; }
    SceneManager& Scenes() const { return *_scenes; }
    Renderer& Rendering() const { return *_rendering; }
    PointerEvents& Pointers() const { return *_pointers; }
    Catalogue& Assets() const { return *_assets; }
    LayoutSystem& Layout() const { return *_layout; }
    Mixer& Sounds() const { return *_sounds; }

private:
    IDevice& _device;
    int _targetFrameRate = 60;
    std::exception_ptr _failure;
    std::unique_ptr<FrameLoop> _frames;
    std::unique_ptr<Random> _chance;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<Input> _inputs;
    std::unique_ptr<Lifecycle> _lifecycle;
    std::unique_ptr<Mixer> _sounds;
    Subscription _httpDelivery;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Renderer> _rendering;
    std::unique_ptr<PointerEvents> _pointers;
    std::unique_ptr<Catalogue> _assets;
    std::unique_ptr<LayoutSystem> _layout;
};

/// For the engine's own components, which nobody injects. Throws when there is none.
Engine& CurrentEngine();
}
