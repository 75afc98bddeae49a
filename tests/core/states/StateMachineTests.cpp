/*
 * Drives the game's state machine from its bootstrap to its disposal, and after it a machine keyed
 * by an enum and one that follows conditional transitions. States and participants write each step
 * into a journal or a route string, so the tests compare whole sequences, including what happens
 * when one state enters another from its own entry. Composing the project container already runs
 * the start state, which initializes a phase and moves on to the level. Tests that look at later
 * steps therefore empty the journal first.
 */
#include "core/errors/Errors.h"
#include "core/phases/InitializationService.h"
#include "core/states/BootstrapInstaller.h"
#include "core/states/EnumBasedStateMachine.h"
#include "core/states/GameStateProvider.h"
#include "core/states/TransitionsStateMachine.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/di/SceneContainers.h"
#include "support/EngineTest.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Journal
{
    // Leaves the journal empty, so the next check sees just the steps that came after this one.
    std::vector<std::string> Take() { return std::exchange(Entries, {}); }

    std::vector<std::string> Entries;
};

struct Preloaded : IExecutionState
{
};

class Participant final : public IInitializable<Preloaded>
{
public:
    explicit Participant(Journal& journal) : _journal{journal} {}

    void Initialization() override { _journal.Entries.push_back("participant"); }

private:
    Journal& _journal;
};

// A state whose entry starts a coroutine that does not end by itself. The subscription in _flow
// owns the running flow, so replacing or destroying it ends the flow and writes "flow ended". Exit
// leaves the flow alone.
class Level final : public IPayloadedGameState<int>
{
public:
    explicit Level(Journal& journal) : _journal{journal} {}

    void Enter(int number) override
    {
        _journal.Entries.push_back("enter level " + std::to_string(number));
        // The new flow is started before the assignment releases the old one, so on a second entry
        // "flow ended" comes after "enter level 2".
        _flow = Play().Detach();
    }

    void Exit() override { _journal.Entries.push_back("exit level"); }

private:
    Task<> Play()
    {
        // The wait below has a condition that stays false, so this guard fires when the suspended
        // coroutine is destroyed.
        const ScopeExit end{[this] { _journal.Entries.push_back("flow ended"); }};
        co_await WaitUntil([] { return false; });
    }

    Journal& _journal;
    Subscription _flow;
};

/// Runs a phase and asks for the next state from inside its own Enter.
class Start final : public IGameState
{
public:
    Start(Journal& journal, IGameStateMachine& machine, IInitializationService& phases)
        : _journal{journal}, _machine{machine}, _phases{phases}
    {
    }

    // The phase runs before the transition, so its participants are done when the level begins.
    // The nested Enter completes the exit of this state and the entry of the level before it
    // returns here, which is why "start returns" is written last.
    void Enter() override
    {
        _phases.Initialization<Preloaded>();
        _machine.Enter<Level>(1);
        _journal.Entries.push_back("start returns");
    }

    void Exit() override { _journal.Entries.push_back("exit start"); }

private:
    Journal& _journal;
    IGameStateMachine& _machine;
    IInitializationService& _phases;
};

class States final : public GameStateProviderBase
{
    const std::type_info& StartStateType() const override { return typeid(Start); }

    // The start state is picked by StartStateType and not by position, so Level may be registered
    // first.
    void RegisterStates() override
    {
        RegisterState<Level>();
        RegisterState<Start>();
    }
};

class GameStatesTest : public EngineTest
{
protected:
    // A level's flow writes to the journal as it ends, so the containers must go while Steps still
    // exists.
    ~GameStatesTest() override { TheEngine->Scenes().Shutdown(); }

    // By the time this returns, the start state has been entered and has moved on to the level.
    // The journal is bound before the bootstrap because the states and the participant need it.
    Container& Boot(std::shared_ptr<IGameStateProvider> states)
    {
        return Compose(TheEngine->Scenes(), {.Project = [&](Container& project) {
                           project.BindInstance<Journal>(Steps);
                           BootstrapInstaller::InstallBindings(project, {states});
                           // Bound after the bootstrap and still initialized by the start state,
                           // because the states are entered once the whole installer has run.
                           project.Bind<Participant, IBaseInitializable>();
                       }});
    }

    Journal Steps;
};

TEST_F(GameStatesTest, TheStartStateFindsThePhasesReadyAndMayMoveOnAtOnce)
{
    Container& project = Boot(std::make_shared<States>());
    auto& machine = project.Resolve<IGameStateMachine>();

    EXPECT_THAT(Steps.Take(), ElementsAre("participant", "exit start", "enter level 1", "start returns"));
    EXPECT_NE(dynamic_cast<Level*>(machine.CurrentState()), nullptr);
    // The provider serves the bootstrap and can't be resolved from the project container
    // afterwards.
    EXPECT_EQ(project.TryResolve<IGameStateProvider>(), nullptr);
}

TEST_F(GameStatesTest, EnteringTheCurrentClassLeavesAndEntersTheFirstObjectOfIt)
{
    auto& machine = Boot(std::make_shared<States>()).Resolve<IGameStateMachine>();
    const IGameStateBase* level = machine.CurrentState();
    Steps.Take();

    // A second object of a class that is already registered. Entering the class still picks the
    // first one, as the unchanged pointer below shows.
    machine.AddState(std::make_unique<Level>(Steps));
    machine.Enter<Level>(2);

    EXPECT_THAT(Steps.Take(), ElementsAre("exit level", "enter level 2", "flow ended"));
    EXPECT_EQ(machine.CurrentState(), level);
}

TEST_F(GameStatesTest, TheFlowsEndWithTheContainersDisposal)
{
    Container& project = Boot(std::make_shared<States>());
    Steps.Take();

    project.Dispose();

    // Disposal ends the flow without calling Exit, so there is no "exit level".
    EXPECT_THAT(Steps.Take(), ElementsAre("flow ended"));
}

TEST_F(GameStatesTest, AClassThatIsNoStateStopsTheStart)
{
    // Names a valid start state but lists Journal, which is no state, among the types.
    class Mistaken final : public IGameStateProvider
    {
        const std::type_info& StartStateType() const override { return typeid(Start); }
        std::vector<StateType> GetStatesTypes() override { return {StateType::Of<Start>(), StateType::Of<Journal>()}; }
    };

    EXPECT_THAT([&] { Boot(std::make_shared<Mistaken>()); },
                ThrowsMessage<std::logic_error>(HasSubstr("GetStatesTypes() - Journal is not inherited of")));
    // The list is checked before the start state is entered, so not even the participant has run.
    EXPECT_THAT(Steps.Take(), IsEmpty());
}

TEST_F(GameStatesTest, AWrongTransitionFailsAfterTheOldStateWasLeft)
{
    class Idle final : public IState
    {
        void Enter() override {}
        void Exit() override {}
    };
    StateMachine machine;
    machine.AddState(std::make_unique<Idle>());
    machine.AddState(std::make_unique<Level>(Steps));
    // Before the first Enter there is no current state to match.
    EXPECT_FALSE(Is<Idle>(machine));
    machine.Enter<Idle>();
    EXPECT_TRUE(Is<Idle>(machine));

    // Level takes an int, so it can't be entered by its type alone. Idle has been left by then and
    // Level has become the current state, though its Enter did not run and the journal stays
    // empty.
    EXPECT_THROW(machine.Enter(typeid(Level)), InvalidCast);
    EXPECT_THAT(Steps.Take(), IsEmpty());

    // No Start was added to this machine. The current state, Level since the failed entry above,
    // is left before the lookup fails, and it remains current afterwards.
    EXPECT_THROW(machine.Enter<Start>(), KeyNotFound);
    EXPECT_THAT(Steps.Take(), ElementsAre("exit level"));
    EXPECT_NE(dynamic_cast<Level*>(machine.CurrentState()), nullptr);
}

enum class Light
{
    Red,
    Amber,
    Green
};

TEST_F(GameStatesTest, AnEnumKeyedMachineStaysWhereItIsForAnUnknownKey)
{
    struct Lamp final : EnumBased::IState<Light>
    {
        Lamp(Light light, Journal& journal) : Key{light}, Steps{journal} {}

        Light StateType() const override { return Key; }
        void Enter() override { Steps.Entries.push_back(fmt::format("{} on", NameOf(Key))); }
        void Exit() override { Steps.Entries.push_back(fmt::format("{} off", NameOf(Key))); }

        Light Key;
        Journal& Steps;
    };
    EnumBased::StateMachine<Light> machine;
    machine.AddState(std::make_unique<Lamp>(Light::Red, Steps));
    machine.AddState(std::make_unique<Lamp>(Light::Green, Steps));

    // Red goes on. Amber has no lamp, so an error is logged and Red is not even left. Green then
    // turns Red off and goes on itself.
    for (const Light light : {Light::Red, Light::Amber, Light::Green})
        machine.Enter(light);

    EXPECT_THAT(Steps.Take(), ElementsAre("Red on", "Red off", "Green on"));
    EXPECT_THAT(TakeErrors(), ElementsAre("State Amber not found"));
}

// Writes a sign before its name: plus for entering, equals for staying and minus for leaving.
template <char Name>
struct Stop final : TransitionsSeparately::IState
{
    explicit Stop(std::string& route) : Route{route} {}

    void OnEnter() override { Route += {'+', Name}; }
    void OnStay() override { Route += {'=', Name}; }
    void OnExit() override { Route += {'-', Name}; }

    std::string& Route;
};

TEST(TransitionsTest, FollowsAWholeChainInOneStepAndRestsWhereATransitionFromAnywhereLeads)
{
    std::string route;
    Stop<'a'> a{route};
    Stop<'b'> b{route};
    Stop<'c'> c{route};
    Stop<'z'> alarm{route};
    bool isAlarmed = false;
    const auto always = [] { return true; };
    TransitionsSeparately::StateMachine machine;
    machine.AddTransition(a, b, always);
    // Both conditions out of a hold at once, and the transition to b wins because it was added
    // first.
    machine.AddTransition(a, alarm, always);
    machine.AddTransition(b, c, always);
    machine.AddTransition(alarm, a, always);
    machine.AddAnyTransition(alarm, [&] { return isAlarmed; });

    // Without a current state a step does nothing, so the route is still empty after this call.
    machine.Execute();
    machine.SetState(a);
    // Setting the state that is already current neither leaves nor enters it again.
    machine.SetState(a);
    machine.Execute();
    // SetState gives "+a". The single step then follows a to b and b to c, and as c has no
    // transition that holds, it ends with a stay in c.
    EXPECT_EQ(std::exchange(route, {}), "+a-a+b-b+c=c");

    isAlarmed = true;
    machine.Execute();
    machine.Execute();
    // The first step leaves c for the alarm and stays there; the second just stays. The alarm's
    // own transition to a holds too, but it is not followed while the transition from anywhere
    // applies, and the alarm is not entered twice.
    EXPECT_EQ(route, "-c+z=z=z");
}
}
}
