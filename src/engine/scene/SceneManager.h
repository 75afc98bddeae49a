#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cstdint>

namespace Vasker::Engine
{
class FrameLoop;
class SceneTemplate;

/// Owns the two scenes: the active one, and the persistent one, which outlasts every swap.
class SceneManager
{
public:
    explicit SceneManager(FrameLoop& frames);
    ~SceneManager();

    /// Empty and unnamed until a scene has been opened.
    Scene& Active() const { return *_active; }
    Scene& Persistent() const { return *_persistent; }

    /// In hierarchy order.
    std::array<Scene*, 2> All() const { return {_active.get(), _persistent.get()}; }

    /// `compose` gives each new scene its services. The scene is active by then, and its nodes are still asleep.
    void SetComposer(std::function<void(Scene&)> compose) { _compose = std::move(compose); }

    /// Replaces the active scene after this frame. Ending the task before then calls the swap off.
    /// `assets` is the hold on what the layout refers to, and ends when the new scene has gone.
    Task<> Load(Ref<SceneTemplate> layout, Subscription assets = {});

    /// Replaces the active scene now, which is allowed only between frames. A failure leaves an empty scene.
    void Open(SceneTemplate& layout, Subscription assets = {});

    /// Ends both scenes and their services, for good.
    void Shutdown() noexcept;

    /// Grows whenever a live node is added, moved in the hierarchy or removed, and whenever a component is added to a
    /// live node or removed. What was worked out from the hierarchy holds for as long as this stays the same.
    std::uint64_t Revision() const { return _revision; }

    /// Grows whenever a component starts or stops running, as it does when its node is switched on or off. Apart
    /// from the hierarchy, which Revision follows, this is all that decides which parts of it are live.
    std::uint64_t ActivityRevision() const { return _activityRevision; }

private:
    friend Component;
    friend Node;

    void StartLater(Ref<Component> component) { _starting.push_back(std::move(component)); }
    void DestroyLater(Ref<Object> object) { _doomed.push_back(std::move(object)); }
    void FreeLater(std::unique_ptr<Object> object) { _destroyed.push_back(std::move(object)); }

    void StartComponents();
    void DestroyDoomed();
    void Replace(std::string name);

    FrameLoop& _frames;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::function<void(Scene&)> _compose;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::uint64_t _revision = 0;
    std::uint64_t _activityRevision = 0;
    CompositeDisposable _frameWork;
    CompositeDisposable _loads;
};
}
