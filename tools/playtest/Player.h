#pragma once

#include "engine/Engine.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/SceneManager.h"

namespace Vasker::Playtest
{
using namespace Engine;

enum class PointerKind
{
    Mouse,
    Finger
};

/// Something that a player would have waited for never came.
class Stuck final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Hands and eyes on a game whose input is simulated. It may look at anything, but acts through the pointer alone.
/// Points are screen pixels, y up.
class Player
{
public:
    Player(Vasker::Engine::Engine& engine, SimulatedInput& input, PointerKind pointer);

    Vasker::Engine::Engine& Game() const { return _engine; }
    Vector2 ScreenSize() const { return _engine.Device().Display().Size(); }
    const std::string& SceneName() const { return _engine.Scenes().Active().Name(); }

    /// As the active scene sees it.
    template <class T>
    T& Service() const
    {
        return SceneContainers::Of(_engine.Scenes().Active()).Resolve<T>();
    }

    /// Null where the active scene has none, as before the game has started.
    template <class T>
    T* TryService() const
    {
        return SceneContainers::Of(_engine.Scenes().Active()).TryResolve<T>();
    }

    /// The active components of that class, in both scenes.
    template <class T>
    std::vector<Ref<T>> FindAll() const
    {
        std::vector<Ref<T>> all;
        for (const Scene* scene : _engine.Scenes().All())
        {
            for (const auto& root : scene->Roots())
            {
                if (root->IsActive())
                    std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(all));
            }
        }
        return all;
    }

    /// The first of them; empty when there is none.
    template <class T>
    Ref<T> Find() const
    {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    Vector2 CentreOf(const Node& node) const;

    /// Whether a tap on its centre would land on it, or on something of its own.
    bool CanPress(const Node& node) const;

    void Wait(Seconds duration);

    /// Throws Stuck, naming `what`, when it has not come after a long while.
    void WaitFor(std::string_view what, const std::function<bool()>& hasCome);

    void Tap(Vector2 point);

    /// Waits until it can be pressed, and taps it.
    void Press(const Ref<Node>& node);

    /// Comes to rest before letting go, so that nothing is flung.
    void Drag(Vector2 from, Vector2 to);

    /// Lets go at full speed.
    void Fling(Vector2 from, Vector2 to);

    /// By the wheel or by two fingers, about the middle of the screen. Each step is a notch; above 0 is closer.
    void Zoom(int steps);

    void PressBack();

private:
    void Stroke(Vector2 from, Vector2 to, Seconds rest);

    Vasker::Engine::Engine& _engine;
    SimulatedInput& _input;
    int _pointer;
};
}
