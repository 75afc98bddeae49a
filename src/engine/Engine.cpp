#include "engine/Engine.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutSystem.h"

namespace Vasker::Engine
{
namespace
{
Engine* current = nullptr;
}

Engine::Engine(IDevice& device, const EngineOptions& options) : _device{device}
{
    _frames = std::make_unique<FrameLoop>();
    _chance = std::make_unique<Random>(options.Seed);
    _scenes = std::make_unique<SceneManager>(*_frames);
    _layout = std::make_unique<LayoutSystem>(*_frames);
    current = this;
}

Engine::~Engine()
{
    _scenes->Shutdown();
    current = nullptr;
}

void Engine::RunFrame()
{
    _frames->RunFrame(_device.Clock().WaitForFrame(_targetFrameRate));
}

Engine& CurrentEngine()
{
    if (!current)
        throw std::logic_error{"No engine exists"};
    return *current;
}
}
