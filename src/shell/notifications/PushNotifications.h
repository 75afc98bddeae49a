#pragma once

#include "engine/Engine.h"
#include "engine/async/Task.h"
#include "engine/di/Injected.h"
#include "shell/notifications/NotificationsScheduler.h"

namespace Vasker::Shell
{
/// Schedules the reminders whenever the player leaves, and cancels them when the player is back.
class PushNotifications final : public Component
{
public:
    /// Until then, leaving and coming back do nothing.
    void Initialize(NotificationList allNotifications);
    bool IsInitialized() const { return _scheduler != nullptr; }

private:
    void OnFocusChanged(bool hasFocus);
    Task<> RequestPermission();

    std::unique_ptr<NotificationsScheduler> _scheduler;
    Injected<const Vasker::Engine::Engine> _engine{this};
    Injected<INotifications> _service{this};
    Injected<const IClock> _clock{this};
};

/// Says which reminders the game has.
class PushNotificationsInitializer final : public IContainerInitializable
{
public:
    PushNotificationsInitializer(Container& container, const SceneManager& scenes)
        : _container{container}, _scenes{scenes}
    {
    }

    /// Only the first call does anything.
    void Initialize() override;

private:
    Ref<PushNotifications> FindOrCreateComponent() const;

    Container& _container;
    const SceneManager& _scenes;
    bool _isInitialized = false;
};
}
