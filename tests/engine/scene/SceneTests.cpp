/*
 * Runs scenes frame by frame and compares the callbacks that ran, in order, with a written list.
 * Probes report each callback through the global tell, which the fixture points at itself. It
 * records the step in Steps, then runs the reaction filed under that step's name, if there is one,
 * inside the callback itself, so a test can destroy, throw or load from there. TakeSteps empties
 * the list as it hands it over, so each expectation covers just the steps since the last.
 */
#include "engine/async/Timers.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class Probe;
// Global because probes are made from markup, which gives them no way to be handed the running
// test.
std::function<void(Probe&, std::string)> tell;

/// Tells every step of its life, as "Node.Step".
class Probe final : public Component, public IUpdatable, public ILateUpdatable
{
    // What a reaction throws passes through here and leaves the callback as the component's own
    // failure.
    void Tell(const char* step) { tell(*this, HostObject().Name() + "." + step); }

    void Awake() override { Tell("Awake"); }
    void OnEnable() override { Tell("Enable"); }
    void Start() override { Tell("Start"); }
    void Update() override { Tell("Update"); }
    void LateUpdate() override { Tell("Late"); }
    void OnDisable() override { Tell("Disable"); }
    void OnDestroy() override { Tell("Destroy"); }
};

const Registered<Probe> Registration;

class MoveCounter final : public Component
{
public:
    int Moves = 0;

private:
    void OnMoved() override { ++Moves; }
};

constexpr const char* Family = R"(<Node name="A"><Probe/><Node name="B"><Probe/></Node></Node>)";

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        tell = [this](Probe& probe, std::string step) {
            Steps.push_back(step);
            // Taken out of the map before it runs, so a reaction fires once, even if its step
            // comes again, and an empty map afterwards proves that it fired.
            if (const auto reaction = Reactions.extract(step))
                reaction.mapped()(probe);
        };
    }

    ~SceneTest() override
    {
        // Members are destroyed before the base class, so a probe that lives until EngineTest ends
        // would otherwise write into a dead Steps. It is a function that does nothing because
        // calling an empty one throws.
        tell = [](Probe&, std::string) {};
    }

    std::vector<std::string> TakeSteps() { return std::exchange(Steps, {}); }

    /// Gives every scene services that tell their steps too.
    void ComposeScenes()
    {
        struct Services : ISceneServices
        {
            explicit Services(std::vector<std::string>& steps) : Steps{steps} {}
            ~Services() override { Steps.push_back("Services.Free"); }
            void Initialize() override { Steps.push_back("Services.Initialize"); }
            void Dispose() noexcept override { Steps.push_back("Services.Dispose"); }
            std::vector<std::string>& Steps;
        };
        TheEngine->Scenes().SetComposer([this](Scene& scene) {
            // Asks for the active scene's name, not the parameter's, so the step also shows that
            // the new scene is already active while it is composed.
            Steps.push_back("Compose " + ActiveScene().Name());
            if (scene.Name() == "Broken")
                throw std::runtime_error{"no such service"};
            scene.SetServices(std::make_unique<Services>(Steps));
        });
        Subscription::OnDispose([this] { TheEngine->Scenes().Shutdown(); }).AddTo(_composing);
    }

    Ref<SceneTemplate> AddScene(std::string name, std::string_view xml)
    {
        return AddAsset(std::make_unique<SceneTemplate>(std::move(name), Read(xml)));
    }

    std::vector<std::string> Steps;
    std::map<std::string, std::function<void(Probe&)>> Reactions;

private:
    // Declared after Steps so that it is destroyed first: it shuts the scenes down, and their
    // services still write to Steps as they go.
    CompositeDisposable _composing;
};

TEST_F(SceneTest, AComponentLivesThroughItsStepsInFrameOrder)
{
    // Reading a tree wakes nothing; the callbacks begin when it is instantiated, with both Awakes
    // before the first Enable.
    const std::unique_ptr<Node> sleeping = Read(Family);
    EXPECT_THAT(TakeSteps(), IsEmpty());

    const Ref<Node> root = ActiveScene().Instantiate(*sleeping);
    EXPECT_THAT(TakeSteps(), ElementsAre("A.Awake", "B.Awake", "A.Enable", "B.Enable"));

    AfterFrames(1, [&] { Steps.push_back("Timer"); }).AddTo(Scope);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "Timer", "A.Late", "B.Late"));

    root->Find("B")->SetActive(false);
    // Destroy waits for the frame to end, so A still gets its Update and Late. B is already
    // disabled and gets no second Disable, but still its Destroy.
    root->Destroy();
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("B.Disable", "A.Update", "A.Late", "A.Disable", "A.Destroy", "B.Destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), DeadReference);
}

TEST_F(SceneTest, ATreeMayBeDestroyedFromAnyOfItsOwnCallbacks)
{
    for (const char* step :
         {"A.Awake", "B.Awake", "A.Enable", "A.Start", "A.Update", "B.Late", "A.Disable", "B.Destroy"})
    {
        SCOPED_TRACE(step);
        const LiveCounts before = Live;
        Reactions[step] = [](Probe& probe) {
            // If this timer outlived its probe, it would go off within the two seconds run below
            // and fail the test.
            Every(1s, [] { FAIL(); }).AddTo(probe.Lifetime());
            probe.HostObject().Root().DestroyImmediate();
        };

        const Ref<Node> root = Build(Family);
        RunFrames();
        // The tree may be gone by now. If not, this brings on the Disable and Destroy steps that
        // the last two cases wait for.
        if (root)
            root->Destroy();
        RunFor(2s);

        const std::vector<std::string> steps = TakeSteps();
        EXPECT_THAT(Reactions, IsEmpty());
        EXPECT_EQ(Live, before);
        for (const std::string name : {"A", "B"})
        {
            // Compares counts instead of expecting one of each, since a tree destroyed in A.Awake
            // may leave B with neither step, and 0 equals 0.
            EXPECT_EQ(std::ranges::count(steps, name + ".Awake"), std::ranges::count(steps, name + ".Destroy"));
            EXPECT_EQ(std::ranges::count(steps, name + ".Enable"), std::ranges::count(steps, name + ".Disable"));
        }
    }
}

TEST_F(SceneTest, ADyingComponentsTasksEndWhileItsNeighboursCanStillBeUsed)
{
    const Ref<Node> root = Build(Family);
    const Ref<Node> child = root->Find("B");
    const auto wait = [](Ref<Node> neighbour, std::string& seen) -> Task<> {
        // Runs when the waiting task is ended, long before its hour is up. Name throws on a dead
        // node, so seen is filled only if the neighbour is still alive then.
        const ScopeExit cleanUp{[&] { seen = neighbour->Name(); }};
        co_await Delay(1h);
    };
    std::string seen;
    wait(root, seen).AddTo(child->GetComponent<Probe>()->Lifetime());

    root->DestroyImmediate();

    EXPECT_EQ(seen, "A");
}

TEST_F(SceneTest, AFailingComponentHarmsNoOther)
{
    // A updates before B, so an exception that broke off the round of updates would cost B its
    // Update.
    Reactions["A.Update"] = [](Probe&) { throw std::runtime_error{"jammed"}; };
    Build(Family);

    RunFrames();

    EXPECT_THAT(TakeSteps(), testing::Contains("B.Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlacementEvenWhenItMirrorsOrIsFlat)
{
    const Ref<Node> root = Build(R"(
        <Node>
          <Node name="Item" position="3 4" rotation="20" scale="2"/>
          <Node name="Turned" position="1 -2" rotation="90" scale="0.01"/>
          <Node name="Mirrored" rotation="10" scale="-1 1"/>
          <Node name="Flat" scale="0 1 0"/>
        </Node>)");
    const Ref<Node> item = root->Find("Item");
    const Vector2 corner = item->TransformPoint({1, 1});

    for (const char* parent : {"Turned", "Mirrored"})
    {
        item->SetParent(root->Find(parent).Get());
        EXPECT_NEAR(item->TransformPoint({1, 1}).x, corner.x, 1e-3) << parent;
        EXPECT_NEAR(item->TransformPoint({1, 1}).y, corner.y, 1e-3) << parent;
    }

    // A parent with an x scale of 0 flattens everything beneath it to x = 0, so the item's x of 3
    // is lost while its y of 4 can be kept.
    item->SetParent(root->Find("Flat").Get());
    EXPECT_EQ(item->Position().x, 0);
    EXPECT_NEAR(item->Position().y, 4, 1e-3);
    const Vector3 scale = item->LocalScale();
    // Dividing by the zero scale would give infinity or NaN, and either one in any term makes the
    // whole sum not finite.
    EXPECT_TRUE(std::isfinite(scale.x + scale.y + scale.z + item->InverseTransformPoint({5, 5}).x));
    // The item is beneath root by now, so this would close a loop in the tree.
    EXPECT_THROW(root->SetParent(item.Get()), std::logic_error);
}

TEST_F(SceneTest, APlacementGivenAtOnceEndsWhereSeparateStepsWouldAndMovesWhatIsBeneathOnce)
{
    constexpr const char* Tree = R"(<Node position="1 2 3" rotation="30" scale="2 -1">
                                      <Node name="Held" position="0 0 1"><Node name="Mark" position="5 0"/></Node>
                                    </Node>)";
    const Vector3 world{7, -3, 9};
    const Vector3 scale{0.5f, 2, 1};

    const Ref<Node> stepwise = Build(Tree)->Find("Held");
    stepwise->SetLocalScale(scale);
    stepwise->SetRotation(15);
    stepwise->SetPosition(world);

    const Ref<Node> held = Build(Tree)->Find("Held");
    const Ref<Node> mark = held->Find("Mark");
    const Ref<MoveCounter> counter = mark->AddComponent<MoveCounter>();
    mark->WatchMoves();
    // World position and rotation are first turned into the parent's terms, as the placement is
    // local. The second round gives the same values and must not count as a move.
    for (int time = 0; time < 2; ++time)
        held->SetLocalPlacement(held->LocalPositionOf(world), held->LocalRotationOf(15), scale);

    EXPECT_EQ(held->LocalPosition(), stepwise->LocalPosition());
    EXPECT_EQ(held->LocalRotation(), stepwise->LocalRotation());
    EXPECT_EQ(mark->LocalToWorld(), stepwise->Find("Mark")->LocalToWorld());
    EXPECT_EQ(mark->Position().z, stepwise->Find("Mark")->Position().z);
    EXPECT_EQ(counter->Moves, 1) << "Once for the change, and not for the same placement again";
}

TEST_F(SceneTest, ASwapWaitsForTheFrameToEndAndSparesPersistentNodes)
{
    ComposeScenes();
    TheEngine->Scenes().Open(*AddScene("Lobby", R"(<Scene><Node name="Old"><Probe/></Node></Scene>)"));
    const Ref<SceneTemplate> game = AddScene("Game", R"(<Scene><Node name="New"><Probe/></Node></Scene>)");
    const Ref<Node> kept = ActiveScene().CreateNode("Kept");
    kept->MoveToScene(TheEngine->Scenes().Persistent());
    ActiveScene().HoldUntilGone(Subscription::OnDispose([this] { Steps.push_back("Lobby.Gone"); }));
    RunFrames();
    TakeSteps();

    // The task that asks for the swap goes with the old scene.
    Reactions["Old.Update"] = [&](Probe& probe) { TheEngine->Scenes().Load(game).AddTo(probe.Lifetime()); };
    RunFrames();

    // The old scene finishes its frame before the swap. Its services are disposed while its nodes
    // still stand and freed once those are destroyed, and what it held goes last. Only then is the
    // new scene composed, and its services are initialized after its nodes are enabled.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("Old.Update", "Old.Late", "Services.Dispose", "Old.Disable", "Old.Destroy", "Services.Free",
                            "Lobby.Gone", "Compose Game", "New.Awake", "New.Enable", "Services.Initialize"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ASceneThatCannotBeComposedFailsItsLoadAndLeavesNothing)
{
    ComposeScenes();
    Task<> load = TheEngine->Scenes().Load(AddScene("Broken", R"(<Scene><Node name="A"><Probe/></Node></Scene>)"));

    RunFrames();

    ASSERT_TRUE(load.IsDone());
    // The composer's exception is kept in the task and comes out here, not from RunFrames.
    EXPECT_THROW(std::move(load).Result(), std::runtime_error);
    // Composing comes before the nodes wake, so A takes no step, and the composer throws before it
    // sets any services.
    EXPECT_THAT(TakeSteps(), ElementsAre("Compose Broken"));
    EXPECT_THAT(ActiveScene().Roots(), IsEmpty());
}

TEST_F(SceneTest, EndingALoadCallsTheSwapOff)
{
    TheEngine->Scenes().Load(AddScene("Game", "<Scene/>")).Detach().Dispose();

    // A swap still pending would be done by the end of the first frame; the unnamed scene must
    // still be active after both.
    RunFrames(2);

    EXPECT_EQ(ActiveScene().Name(), "");
}
}
}
