/*
 * Registers the timer classes with a container, either the whole set or only the service and its
 * factory.
 */
#include "core/timers/TimerServicesInstaller.h"

#include "core/timers/TimerService.h"
#include "core/timers/TimerSync.h"
#include "core/timers/TimerUpdateSystem.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
void TimerServicesInstaller::InstallBindings(Container& container)
{
    container.Bind<TimerService, ITimerService>();
    container.Bind<TimerFactory, ITimerFactory>();
    container.Bind<TimerSync>();
    container.Bind<TimerUpdateSystem>();
    container.Bind<TimersProvider, ITimersProvider>();
    container.Bind<LocalTimeProvider, ILocalTimeProvider>();
}

void TimerServicesInstaller::InstallTimerService(Container& container)
{
    container.Bind<TimerFactory, ITimerFactory>();
    // Constructing this service also makes its clock the one for timers created by duration.
    container.Bind<TimerService>();
}
}
