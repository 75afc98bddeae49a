/*
 * Registers objects that the engine already owns by reference, so the container borrows them: it
 * neither frees them nor runs their lifecycle steps, and they must outlive it.
 */
#include "engine/di/EngineInstaller.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/di/Container.h"

namespace Vasker::Engine
{
namespace
{
// Each part is bound under its static type, so `device` is found as IDevice.
template <class... Parts>
void BindEach(Container& container, Parts&... parts)
{
    (container.BindInstance<Parts>(parts), ...);
}
}

void InstallEngine(Container& container, Engine& engine)
{
    BindEach(container, engine, engine.Frames(), engine.Chance(), engine.Tweens(), engine.Inputs(), engine.Scenes(),
             engine.Assets(), engine.Rendering(), engine.Layout(), engine.Pointers());

    IDevice& device = engine.Device();
    BindEach(container, device, device.Clock(), device.Display(), device.Http(), device.Preferences(),
             device.Notifications(), device.Analytics(), device.RewardedVideo(), device.Links());
}
}
