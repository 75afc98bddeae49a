#include "engine/scene/SceneManager.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/scene/Template.h"

namespace Vasker::Engine
{
namespace
{
/// Runs apart from the task that asked for the swap, which may belong to the scene that goes.
Task<> SwapBetweenFrames(SceneManager& scenes, Ref<SceneTemplate> layout, Subscription assets,
                         CompletionSource<> swapped, CancellationToken calledOff)
{
    co_await FrameWait{FramePhase::BetweenFrames, [] { return true; }, calledOff};
    try
    {
        scenes.Open(*layout, std::move(assets));
        swapped.TrySetResult();
    }
    catch (...)
    {
        // The asker may have gone with the old scene, and the failure must still be heard of.
        if (calledOff.IsCancellationRequested())
            throw;
        swapped.TrySetException(std::current_exception());
    }
}
}

SceneManager::SceneManager(FrameLoop& frames)
    : _frames{frames}, _persistent{std::make_unique<Scene>(*this, "Persistent")},
      _active{std::make_unique<Scene>(*this, "")}
{
    frames.On(FramePhase::Start, [this] { StartComponents(); }).AddTo(_frameWork);
    frames.On(FramePhase::Destruction, [this] { DestroyDoomed(); }).AddTo(_frameWork);
}

SceneManager::~SceneManager()
{
    Shutdown();
}

Task<> SceneManager::Load(Ref<SceneTemplate> layout, Subscription assets)
{
    CancellationTokenSource interest;
    const Subscription loseInterest = Subscription::OnDispose([&interest] { interest.Cancel(); });
    const CompletionSource<> swapped;
    SwapBetweenFrames(*this, std::move(layout), std::move(assets), swapped, interest.Token()).AddTo(_loads);
    co_await swapped.Wait();
}

void SceneManager::Open(SceneTemplate& layout, Subscription assets)
{
    if (_frames.Phase() != FramePhase::BetweenFrames)
        throw std::logic_error{"A scene can only be opened between frames"};

    // Cloned first: the old scene's services may be what keeps the template loaded.
    std::unique_ptr<Node> nodes = layout.Root().Clone();
    Replace(layout.Name());
    _active->HoldUntilGone(std::move(assets));
    try
    {
        _active->AdoptRoots(std::move(nodes));
        if (_compose)
            _compose(*_active);
        _active->WakeRoots();
        if (ISceneServices* services = _active->Services())
            services->Initialize();
    }
    catch (...)
    {
        Replace("");
        throw;
    }
}

void SceneManager::Shutdown() noexcept
{
    _loads.Dispose();
    _compose = nullptr;

    // Long-lived flows may be working on the active scene, so all services stop before any node goes.
    for (Scene* scene : All())
    {
        if (ISceneServices* services = scene->Services())
            services->Dispose();
    }
    while (!_active->Roots().empty() || !_persistent->Roots().empty())
    {
        for (Scene* scene : All())
            scene->DestroyRoots();
    }
    DestroyDoomed();
    for (Scene* scene : All())
    {
        scene->_holds.Dispose();
        scene->SetServices(nullptr);
    }
}

void SceneManager::StartComponents()
{
    // By index, because starting one may add others.
    for (std::size_t index = 0; index < _starting.size(); ++index)
    {
        if (Component* component = _starting[index].Get())
            component->StartIfDue();
    }
    _starting.clear();
}

void SceneManager::DestroyDoomed()
{
    for (std::size_t index = 0; index < _doomed.size(); ++index)
    {
        const Ref<Object> object = _doomed[index];
        if (const Ref<Node> node = object.As<Node>())
            node->DestroyImmediate();
        else if (const Ref<Component> component = object.As<Component>())
            component->DestroyImmediate();
    }
    _doomed.clear();

    while (!_destroyed.empty())
        std::exchange(_destroyed, {});
}

void SceneManager::Replace(std::string name)
{
    if (ISceneServices* services = _active->Services())
        services->Dispose();
    _active->DestroyRoots();
    DestroyDoomed();
    _active->SetServices(nullptr);

    // A service's destructor may have put a last node into the scene.
    _active->DestroyRoots();
    DestroyDoomed();
    _active = std::make_unique<Scene>(*this, std::move(name));
}
}
