/*
 * Builds the engine's systems, runs them frame by frame and takes them down. The systems hang
 * their work on one FrameLoop, which RunFrame drives after waiting for the device and polling it.
 * Fail keeps an exception and asks the Lifecycle to quit, and RunFrame throws it once that quit
 * has come.
 */
#include "engine/Engine.h"

#include "engine/animation/TweenRunner.h"
#include "engine/async/FrameLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Http.h"
#include "engine/device/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutSystem.h"

namespace Vasker::Engine
{
namespace
{
Engine* current = nullptr;

/// In the data folder.
constexpr const char* ProgramCacheName = "programs.bin";
}

// The order matters: each system is handed references to those made before it. The device is kept
// by reference too, so it must outlive the engine.
Engine::Engine(IDevice& device, const EngineOptions& options) : _device{device}
{
    _frames = std::make_unique<FrameLoop>();
    _chance = std::make_unique<Random>(options.Seed);
    _tweens = std::make_unique<TweenRunner>(*_frames);
    _inputs = std::make_unique<Input>(*_frames, device.Input());
    _httpDelivery = _frames->On(FramePhase::Waits, [&device] { device.Http().Deliver(); });
    _scenes = std::make_unique<SceneManager>(*_frames);
    const std::string dataFolder = device.DataFolderPath();
    // Without a data folder the path stays empty, rather than becoming "/programs.bin" at the
    // root.
    _rendering = std::make_unique<Renderer>(*_frames, device.Display(), *_scenes, options.SortingLayers,
                                            dataFolder.empty() ? "" : dataFolder + "/" + ProgramCacheName);
    _pointers = std::make_unique<PointerEvents>(*_frames, *_inputs, device.Display(), *_rendering);
    _assets = std::make_unique<Catalogue>(options.Content, *_frames, device, *_scenes);
    _assets->OnNewPixels([this](const std::shared_ptr<Texture>& texture) { _rendering->Prepare(texture); });
    // The start's loads leave the frame thread waiting, while GL has work of its own for the first frames.
    _assets->OnSpareTime([this] { return _rendering->UseSpareTime(); });
    _layout = std::make_unique<LayoutSystem>(*_frames);
    // After all that calls the game, so that none of it comes after the game has quit.
    _lifecycle = std::make_unique<Lifecycle>(*_frames, device);
    _sounds = std::make_unique<Mixer>(*_frames, device.Speaker(), _lifecycle->FocusChanged());
    // Set last, so CurrentEngine throws while the systems are being built, and no pointer is left
    // behind if one of them throws.
    current = this;
}

Engine::~Engine()
{
    // The engine is still the current one here, so components that end with their scenes can reach
    // it through CurrentEngine.
    _scenes->Shutdown();
    // Goes ahead of the other systems, since its callbacks use the renderer. The rest follow in
    // the reverse order of their declaration, when there is no current engine any more.
    _assets.reset();
    current = nullptr;
}

void Engine::RunFrame()
{
    const Seconds elapsed = _device.Clock().WaitForFrame(_targetFrameRate);
    _device.Poll();
    _frames->RunFrame(elapsed);
    // Checked after the frame, so the frame that failed still runs to its end. The reason is kept,
    // and a further call would throw it again.
    if (_failure && IsQuitRequested())
        std::rethrow_exception(_failure);
}

void Engine::Fail(std::exception_ptr reason)
{
    // Later failures are often the result of the first, so they do not replace it.
    if (!_failure)
        _failure = std::move(reason);
    _lifecycle->RequestQuit();
}

Observable<bool> Engine::FocusChanged() const
{
    return _lifecycle->FocusChanged();
}

Observable<> Engine::Quitting() const
{
    return _lifecycle->Quitting();
}

Observable<> Engine::AboutToFlush() const
{
    return _lifecycle->AboutToFlush();
}

bool Engine::IsQuitRequested() const
{
    return _lifecycle->IsQuitRequested();
}

Engine& CurrentEngine()
{
    if (!current)
        throw std::logic_error{"No engine exists"};
    return *current;
}
}
