/*
 * Tests how containers are tied to scenes: one for the project, one for each opened scene, and
 * injection into components before they wake. The fixture composes a project container holding the
 * journal and an installer for the scene "Game". Opening a scene then creates its services, wakes
 * its nodes and initializes the services, and leaving it disposes them before the nodes are
 * destroyed. Components and services write to the same journal, which makes the order between the
 * two visible.
 */
#include "engine/di/Injected.h"
#include "engine/di/InstallerComponent.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

struct Score
{
    int Points = 3;
};

// Holds its injected field in a base class, so that injection is tested for inherited fields as
// well.
class JournalView : public Component
{
protected:
    Injected<Journal> _journal{this};
};

class ScoreView final : public JournalView
{
public:
    int Points() const { return _score->Points; }

private:
    // Uses both injected fields, so waking before injection would throw here.
    void Awake() override { _journal->push_back(fmt::format("awake with {}", Points())); }
    void OnDestroy() override { _journal->push_back("destroy"); }

    Injected<const Score> _score{this};
};

class ScoreInstaller final : public InstallerComponent
{
    void DeclareFields(FieldList& fields) override { fields.Add("points", _points); }
    void InstallBindings(Container& container) override
    {
        container.Resolve<Journal>().emplace_back("install");
        // Uses the value read from the markup, so the fields have to be filled before the
        // installer runs.
        container.BindInstance<Score>(std::make_shared<Score>(_points));
    }

    int _points = 0;
};

// Makes the type known by name, so that markup can contain it.
const Registered<ScoreView> Registration;
const Registered<ScoreInstaller> InstallerRegistration;

struct Presenter final : IContainerInitializable, IDisposable
{
    Presenter(Journal& journal, Ref<ScoreView> view, SceneContainers& containers, Container& own)
        : Entries{journal}, View{std::move(view)}
    {
        // While a scene's services are created, its container must already be the active one.
        EXPECT_EQ(&containers.Active(), &own);
        Entries.push_back("create in " + own.OwningScene().Name());
    }

    // The Ref turns false once the component is destroyed, so the entry tells whether the view or
    // its presenter went first.
    ~Presenter() override { Entries.emplace_back(View ? "free before the view" : "free"); }

    void Initialize() override { Entries.emplace_back("initialize"); }
    // Reaches through the view to its node, so both must still be alive at disposal.
    void Dispose() override { Entries.push_back("dispose over " + View->HostObject().Name()); }

    Journal& Entries;
    Ref<ScoreView> View;
};

constexpr std::string_view SceneWithView = R"(<Scene><Node name="Hud"><ScoreView/></Node></Scene>)";
constexpr std::string_view View = R"(<Node name="Window"><ScoreView/></Node>)";

class SceneContainersTest : public EngineTest
{
protected:
    static void InstallGame(Container& container)
    {
        container.Bind<Score>();
        container.BindFromScene<ScoreView>();
        // Eager, so that a scene without a ScoreView fails on opening and not at some later use.
        container.Bind<Presenter>().Eager();
    }

    // Declared before Project, whose initializer already hands it to the container.
    std::shared_ptr<Journal> Entries = std::make_shared<Journal>();
    Container& Project =
        Compose(TheEngine->Scenes(), {.Project = [this](Container& own) { own.BindInstance<Journal>(Entries); },
                                      .Scenes = {{"Game", InstallGame}}});
    SceneContainers& Containers = Project.Resolve<SceneContainers>();
};

using ProjectContextTest = EngineTest;

TEST_F(ProjectContextTest, PlacedInstallersRunLastAndBeforeTheirNodesWake)
{
    const auto entries = std::make_shared<Journal>();
    const auto context = Read(R"(<Node><ScoreView/><Node><ScoreInstaller points="5"/></Node></Node>)");
    // The placed installer resolves the journal, so this code has to run before it.
    const auto install = [&](Container& project) { project.BindInstance<Journal>(entries); };

    Compose(TheEngine->Scenes(), {.ProjectContext = context.get(), .Project = install});
    // The scene's own installer binds 9 nearer than the project's 5, so the view in the scene
    // shows 9. Both installers come after a ScoreView in the markup and still run before it wakes.
    OpenScene(R"(<Scene><Node><ScoreView/><ScoreInstaller points="9"/></Node></Scene>)");

    EXPECT_THAT(*entries, ElementsAre("install", "awake with 5", "install", "awake with 9"));
}

TEST_F(SceneContainersTest, BringsASceneUpAndDownInOrder)
{
    EXPECT_EQ(&Containers.Active(), &Project);

    OpenScene(SceneWithView, "Game");
    EXPECT_THAT(std::exchange(*Entries, {}), ElementsAre("create in Game", "awake with 3", "initialize"));
    EXPECT_EQ(&SceneContainers::Of(Containers.Active().Resolve<ScoreView>()), &Containers.Active());

    OpenScene("<Scene/>", "Lobby");
    EXPECT_THAT(*Entries, ElementsAre("dispose over Hud", "destroy", "free"));
    // Lobby has no installer but gets a container of its own, in which nothing of Game remains.
    EXPECT_NE(&Containers.Active(), &Project);
    EXPECT_EQ(Containers.Active().TryResolve<Score>(), nullptr);
}

TEST_F(SceneContainersTest, FailsToOpenASceneThatLacksABindingOrAComponent)
{
    EXPECT_THAT([&] { OpenScene(SceneWithView, "Lobby"); },
                ThrowsMessage<ContainerError>(StrEq(R"(Score is not bound: ScoreView on "Hud" -> Score)")));
    EXPECT_THAT([&] { OpenScene("<Scene/>", "Game"); },
                ThrowsMessage<ContainerError>(StrEq("ScoreView is bound, but none was found: Presenter -> ScoreView")));
    // Nothing was created or woken in either attempt, so a failed opening leaves no half-started
    // scene.
    EXPECT_THAT(*Entries, IsEmpty());
}

TEST_F(SceneContainersTest, InjectsWhatItInstantiatesBeforeThatWakes)
{
    OpenScene(SceneWithView, "Game");
    // Differs from the 3 that the scene's own view woke with, so the next entry can be told from
    // the old one.
    Containers.Active().Resolve<Score>().Points = 8;

    const Ref<ScoreView> view = Containers.Active().Instantiate(*Read(View)->GetComponent<ScoreView>());

    EXPECT_EQ(Entries->back(), "awake with 8");
    EXPECT_EQ(view->HostObject().OwningScene(), &ActiveScene());
    // The project container belongs to no opened scene, so its copies go to the persistent one.
    EXPECT_EQ(Project.Instantiate(*Read("<Node/>"))->OwningScene(), &TheEngine->Scenes().Persistent());
    EXPECT_THROW(Project.Instantiate(*Read(View)), ContainerError);
    // The failed copy was not left behind: the one root is the node instantiated before it.
    EXPECT_EQ(TheEngine->Scenes().Persistent().Roots().size(), 1u);
}

TEST_F(SceneContainersTest, ACopyMadeAheadSleepsUntilItIsAdoptedAndIsThenInjectedAndWoken)
{
    OpenScene(SceneWithView, "Game");
    std::unique_ptr<Node> copy = Read(View)->Clone();
    // Taken after cloning. One more entry at the end therefore means that the adoption woke the
    // copy, and did so once.
    const Journal before = *Entries;
    Containers.Active().Resolve<Score>().Points = 8;

    const Ref<Node> adopted = Containers.Active().Adopt(std::move(copy));

    EXPECT_EQ(Entries->size(), before.size() + 1);
    EXPECT_EQ(Entries->back(), "awake with 8");
    EXPECT_EQ(adopted->OwningScene(), &ActiveScene());
    EXPECT_EQ(ActiveScene().Roots().back().get(), adopted.Get());
    EXPECT_THROW(Containers.Active().Adopt(nullptr), std::invalid_argument);
}

TEST_F(SceneContainersTest, AComponentCannotReachAServiceTooEarlyOrTooLate)
{
    OpenScene(SceneWithView, "Game");
    const Ref<Node> lasting = TheEngine->Scenes().Persistent().CreateNode("Lasting");
    // An inactive node does not wake what is added to it. Otherwise Awake would reach for the
    // journal before it was injected.
    lasting->SetActive(false);
    const Ref<ScoreView> view = lasting->AddComponent<ScoreView>();
    const auto use = [&view] { return view->Points(); };
    EXPECT_THAT(use, ThrowsMessage<DeadReference>(StrEq("Score was not injected")));

    Containers.Active().Inject(*view);
    EXPECT_EQ(use(), 3);

    // The view lives on in the persistent scene while the container that injected it goes with its
    // own scene. The error must name that case and not the missing injection.
    OpenScene("<Scene/>");
    EXPECT_THAT(use, ThrowsMessage<DeadReference>(StrEq("Score was used after its container had gone")));
}

TEST_F(SceneContainersTest, NeverHandsOutADestroyedComponent)
{
    OpenScene("<Scene/>");
    Container container;
    // Inactive as well, since nothing here provides the Score its Awake would need.
    const Ref<Node> node = Build(R"(<Node active="false"><ScoreView/></Node>)");
    // Binds through a Ref, which lets the container notice the destruction below instead of
    // handing out a dead object.
    container.BindInstance<ScoreView>(node->GetComponent<ScoreView>());

    node->DestroyImmediate();

    EXPECT_THAT([&] { container.Resolve<ScoreView>(); },
                ThrowsMessage<ContainerError>(StrEq("ScoreView has been destroyed")));
}
}
}
