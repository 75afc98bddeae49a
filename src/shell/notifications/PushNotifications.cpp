/*
 * Ties the reminders to the game's focus and quitting events. The initializer finds the component
 * in a scene, or creates it in the persistent one, and hands it the list of reminders. The
 * component builds its scheduler before it subscribes, since both handlers use it without a check.
 */
#include "shell/notifications/PushNotifications.h"

#include "engine/async/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "shell/notifications/Reminders.h"

namespace Vasker::Shell
{
namespace
{
const Registered<PushNotifications> Registration;
}

void PushNotifications::Initialize(NotificationList allNotifications)
{
    _scheduler = std::make_unique<AndroidNotificationsScheduler>(std::move(allNotifications), *_service, *_clock);
    _scheduler->Initialize();
    // Clears what an earlier run left scheduled, since the player is in the game now.
    _scheduler->CancelAll();
    RequestPermission().AddTo(Lifetime());

    _engine->FocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); }).AddTo(Lifetime());
    // Losing focus and then quitting schedules twice, but leaves one of each reminder, since the
    // later takes the place of the earlier under the same ID.
    _engine->Quitting().Subscribe([this] { _scheduler->ScheduleAll(); }).AddTo(Lifetime());
}

void PushNotifications::OnFocusChanged(bool hasFocus)
{
    if (hasFocus)
        _scheduler->CancelAll();
    else
        _scheduler->ScheduleAll();
}

Task<> PushNotifications::RequestPermission()
{
    // Whatever the answer, the reminders are scheduled, and the device decides whether they show.
    _service->RequestPermission();
    while (_service->Permission() == NotificationPermission::Pending)
        co_await NextFrame();
}

void PushNotificationsInitializer::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    FindOrCreateComponent()->Initialize(
        {_container.Create<NotificationInfoExit4>(), _container.Create<NotificationInfoExit22>()});
}

Ref<PushNotifications> PushNotificationsInitializer::FindOrCreateComponent() const
{
    for (const Scene* scene : _scenes.All())
    {
        if (const Ref<PushNotifications> found = scene->FindComponent<PushNotifications>())
            return found;
    }
    const auto created = _scenes.Persistent().CreateNode("PushNotifications")->AddComponent<PushNotifications>();
    // Initialize uses the injected services, so a component created here gets them before it is
    // returned.
    _container.Inject(*created);
    return created;
}
}
