/*
 * Runs execution phases, fetches and restartable components through services composed into a
 * project container and a scene container, and checks who takes part, in what order, and what
 * remains once a scene has been left. Participants append their one-letter names to the fixture's
 * shared trace, so an expected string spells out the sequence of calls. A test first composes the
 * containers with its installers, which also opens a scene, and then resolves services from the
 * project container. Running a phase through the fixture hands back the trace and empties it,
 * while calls made directly on a service leave their letters there for the test to read.
 */
#include "core/phases/ExecutionServicesInstaller.h"
#include "core/phases/FetchService.h"
#include "core/phases/LifecycleComponentsService.h"
#include "engine/async/Waits.h"
#include "engine/di/SceneContainers.h"
#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace Vasker::Core
{
namespace
{
struct Early : IExecutionState
{
};

struct Late : IExecutionState
{
};

/// Writes its name down when it runs. The name "!" fails instead.
template <class Interface>
class Named : public Interface
{
public:
    Named(std::string& trace, char name, int order) : _trace{trace}, _name{name}, _order{order} {}

    int Order() const override { return _order; }

protected:
    // The check comes before the write, so a participant that fails leaves no letter in the trace.
    void Note(std::string_view prefix = {})
    {
        if (_name == '!')
            throw std::runtime_error{"broken"};
        (_trace += prefix) += _name;
    }

private:
    std::string& _trace;
    char _name;
    int _order;
};

template <Phase State>
struct Step final : Named<IInitializable<State>>
{
    using Named<IInitializable<State>>::Named;
    void Initialization() override { this->Note(); }
};

struct Restartable final : Named<ILifecycleComponent<Early>>
{
    using Named::Named;
    void Initialization() override { Note("+"); }
    void Dispose() override { Note("-"); }
};

struct Download final : Named<IFetchable<Early>>
{
    using Named::Named;

    Task<> Fetch() override
    {
        Note();
        co_await NextFrame();
    }
};

class PhasesTest : public EngineTest
{
protected:
    // Participants hold a reference to Trace. This body runs before the members are destroyed, so
    // the scenes are shut down while the string still exists.
    ~PhasesTest() override { TheEngine->Scenes().Shutdown(); }

    // Binds the object under its own class and under the base for its kind: IFetchable<> for a
    // Download, IBaseInitializable for the others. Several objects of one class may be added to
    // the same container.
    template <class T>
    void Add(Container& container, char name, int order = 0)
    {
        using Base = std::conditional_t<std::same_as<T, Download>, IFetchable<>, IBaseInitializable>;
        container.BindInstance<T, Base>(std::make_shared<T>(Trace, name, order));
    }

    // The execution services are installed before the test's own project bindings. The scene
    // installer applies to the scene named "Test" and binds nothing by default.
    void Start(const Installer& project, const Installer& scene = [](Container&) {})
    {
        const auto install = [&](Container& container) {
            ExecutionServicesInstaller::InstallBindings(container);
            project(container);
        };
        Project = &Compose(TheEngine->Scenes(), {.Project = install, .Scenes = {{"Test", scene}}});
        OpenScene("<Scene/>");
    }

    // When a participant throws, the exchange is not reached, so what was written up to the
    // failure stays in Trace.
    template <Phase State>
    std::string Run()
    {
        Project->Resolve<IInitializationService>().Initialization<State>();
        return std::exchange(Trace, {});
    }

    // "Other" has no installer in Start, so nothing that a test bound for "Test" is bound again
    // here.
    void LeaveScene() { OpenScene("<Scene/>", "Other"); }

    std::string Trace;
    Container* Project = nullptr;
};

TEST_F(PhasesTest, RunsOnePhaseByOrderThenByBindingAndStopsAtAFailure)
{
    Start([this](Container& project) {
        Add<Step<Early>>(project, 'd', 2);
        Add<Step<Early>>(project, 'a');
        Add<Step<Early>>(project, 'c', 1);
        Add<Step<Early>>(project, 'b');
        for (const char name : {'x', '!', 'y'})
            Add<Step<Late>>(project, name);
    });
    Project->Resolve<IInitializationService>().OnInitialization().Subscribe([this] { Trace += '.'; }).AddTo(Scope);

    // Names a and b share order 0 and keep the order of their binding; c with 1 and d with 2
    // follow, although d was bound first. The subscriber adds a dot after each participant.
    EXPECT_EQ(Run<Early>(), "a.b.c.d.");
    EXPECT_EQ(Run<Early>(), "a.b.c.d.");
    EXPECT_THROW(Run<Late>(), std::runtime_error);
    // Participant x runs and is followed by its dot, then "!" throws before writing, and y is not
    // reached.
    EXPECT_EQ(Trace, "x.");
}

TEST_F(PhasesTest, AnotherThreadMayStartAndStopListeningWhileAPhaseRuns)
{
    Start([this](Container& project) { Add<Step<Early>>(project, 'a'); });
    auto& service = Project->Resolve<IInitializationService>();
    int heard = 0;
    service.OnInitialization().Subscribe([&heard] { ++heard; }).AddTo(Scope);

    std::atomic<bool> isRunning = true;
    // The visitor subscribes with an empty handler of its own, so heard counts the calls made to
    // the first subscription alone: one participant times 2000 runs.
    std::jthread visitor{[&] {
        while (isRunning)
            service.OnInitialization().Subscribe([] {}).Dispose();
    }};
    for (int run = 0; run < 2000; ++run)
        service.Initialization<Early>();
    // The flag has to drop before the join, since the visitor loops until it sees false.
    isRunning = false;
    visitor.join();

    EXPECT_EQ(heard, 2000);
}

TEST_F(PhasesTest, AScenesParticipantsGoWithItAndTheProjectsStillRunOnce)
{
    Start([this](Container& project) { Add<Step<Early>>(project, 'p'); },
          [this](Container& scene) {
              Add<Step<Early>>(scene, 's');
              Add<Step<Late>>(scene, 'l');
          });
    EXPECT_EQ(Run<Early>(), "p");
    EXPECT_EQ(Run<Late>(), "l");

    LeaveScene();

    EXPECT_EQ(Run<Early>(), "p");
    EXPECT_EQ(Run<Late>(), "");
}

TEST_F(PhasesTest, FetchesOneAtATimeAndPassesOverWhatHasGoneMeanwhile)
{
    Start([this](Container& project) { Add<Download>(project, 'a', -1), Add<Download>(project, 'c', 1); },
          [this](Container& scene) { Add<Download>(scene, 'b'); });
    auto& service = Project->Resolve<IFetchService>();
    service.Unregistration<Early>();

    // The coroutine runs up to its first wait inside the call, so "a" is written before a frame
    // has passed. The next download begins when the previous one has ended, at a frame apiece,
    // which makes three frames for a, b and c.
    Task<> whole = service.Fetch<Early>();
    EXPECT_EQ(Trace, "a");
    RunFrames(3);
    EXPECT_TRUE(whole.IsDone());
    EXPECT_EQ(std::exchange(Trace, {}), "abc");

    Task<> interrupted = service.Fetch<Early>();
    // Download a is still waiting for its frame when the scene takes b away. The fetch then goes
    // on from a to c, needs two frames instead of three, and finishes without an error.
    LeaveScene();
    RunFrames(2);
    EXPECT_EQ(Trace, "ac");
    EXPECT_NO_THROW(std::move(interrupted).Result());
}

TEST_F(PhasesTest, LifecycleComponentsGoDownBackwardsAndComeUpForwards)
{
    Start([](Container&) {},
          [this](Container& scene) {
              Add<Restartable>(scene, 'a');
              Add<Step<Early>>(scene, 'x');
              Add<Restartable>(scene, 'b');
          });
    // Only Restartable writes a sign, so x appears bare between the two components, in binding
    // order.
    EXPECT_EQ(Run<Early>(), "+ax+b");
    auto& service = Project->Resolve<ILifecycleComponentsService>();

    service.ReInitializationAll([this] { Trace += '|'; });
    service.DisposeAll();
    service.DisposeAll();
    // The restart gives "-b-a", then the callback's bar, then "+a+b". The first DisposeAll adds
    // "-b-a" and the second finds nothing left to take down. Step x is not a lifecycle component
    // and is left out.
    EXPECT_EQ(std::exchange(Trace, {}), "-b-a|+a+b-b-a");

    // Brings the components up again, so that the scene is left while they are live. The returned
    // trace is dropped, which empties it for the last check.
    Run<Early>();
    LeaveScene();
    service.ReInitializationAll();
    EXPECT_EQ(Trace, "");
}
}
}
