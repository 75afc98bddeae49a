/*
 * Launches the game's own installers in a test scene, gives them an episode written as markup, and
 * lets a test touch it and look at its models and views. The constructor stores the hint template
 * and launches; a test then builds nodes with the static helpers, hands them to Play and acts
 * through the finger. Camera limits, goal slots and episode addresses come from small substitutes
 * declared here. Lookups go to the scene that is active at that moment, so Play has to come before
 * the episode's model is read.
 */
#pragma once

#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsDatabase.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "core/logging/LoggerInstaller.h"
#include "core/messages/MessageInstaller.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "data/progress/EpisodeUserModel.h"
#include "data/saving/UserDataInstaller.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/SceneContainers.h"
#include "engine/scene/Template.h"
#include "episode/camera/CameraClamp.h"
#include "episode/camera/MapIsTouchedProvider.h"
#include "episode/goals/IGoalProvider.h"
#include "episode/items/IEpisodeItemsProvider.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/producers/ProducerView.h"
#include "episode/producers/ProducerViewModel.h"
#include "episode/start/GameCoreInstallers.h"
#include "episode/start/GameSceneEntryPoint.h"
#include "episode/start/SceneCancellationTokenProvider.h"
#include "support/Hand.h"
#include "support/PixelTest.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Vasker::Episode
{
MATCHER_P(IsAbout, point, fmt::format("is about {} {}", point.x, point.y))
{
    *result_listener << arg.x << " " << arg.y;
    // The conversion drops the z of a three-dimensional position, so a view's depth never decides
    // a match.
    return glm::distance(Vector2{arg}, point) < 0.01f;
}

/// An episode's field on the real saved game, with a camera that stands still and one goal slot for every item but
/// "stray". A world unit is 50 pixels and 100 units of the HUD. The sprite "thing" is one unit square.
class FieldTest : public PixelTest
{
protected:
    static constexpr Vector2 SlotPlace{0, -8};

    // Leaves positions as they are, so world and screen keep one fixed relation, and keeps the
    // bounds it is given for a test to read.
    struct Clamp final : ICameraClamp
    {
        void SetBounds(const Bounds& bounds) override { Map = bounds; }
        Vector3 ClampCamera(Vector3 position) const override { return position; }
        Vector3 ClampCamera(Vector3 position, float) const override { return position; }
        void SetAutoClampEnabled(bool) override {}

        Bounds Map;
    };

    FieldTest()
    {
        AddSolidSprite("thing", "red");
        Load("CircleHintView", R"(<Node scale="1.5"><CircleHintView/><SpriteRenderer sprite="thing"/></Node>)");
        Launch();
    }

    // `more` goes unescaped into the opening tag of the node, so it must be whole attributes such
    // as a name or a scale.
    static std::string ItemAt(std::string_view id, std::string_view position, std::string_view more = {})
    {
        return fmt::format(
            R"(<Node position="{}" {}><SpriteRenderer sprite="thing"/><SearchedItemView ID="{}"/></Node>)", position,
            more, id);
    }

    /// A producer whose "Tap" lifts its item by 2 in half a second, and makes it grow from nothing. Its points lie 2
    /// and 4 to the right of where that ends.
    static std::string ProducerAt(std::string_view item, std::string_view position,
                                  std::string_view type = "AnimatorTap")
    {
        // The name "Item" ties three places together: the attribute of the ProducerView, the
        // tracks of the Animator, and the nested node, which gets it through the last argument of
        // ItemAt. Changing one alone breaks the link.
        return fmt::format(R"(<Node position="{}">
            <SpriteRenderer sprite="thing"/>
            <ProducerView ID="box" SearchedItemView="Item" ProducingType="{}" Points="Near; Far"/>
            <Animator start="Idle">
              <State name="Idle"><Track node="Item" scale="0"/></State>
              <State name="Tap"><Track node="Item" move="0: 0 0; 0.4: 0 2; 0.5: 0 2" scale="0: 0; 0.5: 1"/></State>
              <State name="Particle" layer="1"><Track node="Dust" active="0: true; 0.7: false"/></State>
            </Animator>
            {}
            <Node name="Dust" active="false"/><Node name="Near" position="2 2"/><Node name="Far" position="4 2"/>
          </Node>)",
                           position, type, ItemAt(item, "0 0", R"(name="Item" scale="0.8")"));
    }

    /// Starts an episode with these nodes in the running scene.
    void Play(const std::string& nodes)
    {
        // The template has to exist before Start, because every episode address resolves to
        // "episode".
        Load("episode", R"(<Node name="Episode"><EpisodeView/><BoxCollider2D size="20 30"/>)" + nodes + "</Node>");
        Start().Result();
        RunFrames();
    }

    // Hands back the task without waiting, so a test can also watch a start in progress. The
    // settings are the same each time, which is how a relaunch returns to the same episode.
    Task<> Start()
    {
        return Service<IGameSceneEntryPoint>().Start(
            std::make_shared<EpisodeSettingsClassic>("lane", 1, EpisodeType::Narrative, 1, 1));
    }

    /// Lets a pending save be written, ends the game, and starts it again in the same episode.
    void Relaunch()
    {
        RunFrames(2);
        // The old engine is destroyed before the next is built. Assigning directly would construct
        // the second while the first was still alive on the same device.
        TheEngine.reset();
        TheEngine = std::make_unique<Vasker::Engine::Engine>(Device);
        Launch();
        Start().Result();
        RunFrames();
    }

    // Ask again after Relaunch: a reference taken earlier belongs to a scene of the engine that
    // was destroyed.
    template <class T>
    T& Service() const
    {
        return SceneContainers::Of(ActiveScene()).Resolve<T>();
    }

    // The handler's type takes no part in deduction, so T must be named at the call, and a plain
    // lambda then converts to the function. The subscription lasts as long as Scope.
    template <Message T>
    void On(std::type_identity_t<std::function<void(const T&)>> handler)
    {
        Service<IMessageBrokerService>().Receive<T>().Subscribe(std::move(handler)).AddTo(Scope);
    }

    // The origin of the world is the middle of the 540x960 screen: (0, 2) becomes (270, 480) + (0,
    // 100), which is pixel (270, 580).
    void TapAt(Vector2 world) { Finger.Tap(Vector2{270, 480} + world * 50.0f); }

    IEpisodeModel& Model() const { return *Service<ILaunchedEpisodeModelProvider>().EpisodeModel(); }
    IEpisodeItemsProvider& Items() const { return Service<IEpisodeItemsProvider>(); }

    // The single items come first, then those inside producers.
    ISearchedItemModel& Item(int index) const { return *Model().ItemModelsIncludingInProducers()[index]; }
    bool IsFound(int index) const { return Item(index).IsSearchedItemFound().Value(); }
    bool HasLanded(int index) const { return ViewModel(index).IsFoundAndAnimCompleted().Value(); }
    // The item must have a view at this moment, as the result is used without a check.
    Node& View(int index) const { return Items().TryGetView(Item(index))->Transform(); }
    SearchedItemViewModel& ViewModel(int index) const { return *Items().TryGetViewModel(Item(index)); }
    ProducerModel& Producer(int index = 0) const { return *Items().TryGetAllProducers()[index]; }

    Hand Finger{Device};
    Clamp CameraLimits;

private:
    // Offers its rectangle as a place on the HUD. The icon, marker and text are empty references,
    // and nothing is published through Clicked.
    struct Slot final : Component, IGoalViewItem
    {
        Ref<RectTransform> BGRectTransform() const override { return HostObject().Rectangle(); }
        Ref<Image> Icon() const override { return {}; }
        Ref<Image> CompletionMarker() const override { return {}; }
        Ref<Label> ProgressText() const override { return {}; }
        Observable<> Clicked() const override { return Subject<>{}.AsObservable(); }
        CompositeDisposable& Disposable() override { return Lifetime(); }
    };

    struct Goals final : IGoalProvider
    {
        Ref<IGoalViewItem> TryGetViewByItemId(const std::string& itemId) const override
        {
            return itemId == "stray" ? nullptr : Only;
        }

        Ref<IGoalViewItem> Only;
    };

    struct Addresses final : IEpisodeAddressProvider
    {
        std::string PrefabName(const IEpisodeSettings&) const override { return "episode"; }
        std::string FullAddress(const IEpisodeSettings&) const override { return "episode"; }
    };

    void Load(const std::string& name, const std::string& xml)
    {
        const Ref<Template> added = AddAsset(std::make_unique<Template>(name, Read(xml)));
        // Before the first launch the scene has no services, so the template is merely stored and
        // Launch registers it later. Afterwards it is registered at once.
        if (ActiveScene().Services())
            Service<IAssetsDatabase>().TryAddAsset(added, {});
    }

    void Launch()
    {
        const auto installProject = [this](Container& container) {
            InstallEngine(container, *TheEngine);
            UserDataInstaller::InstallBindings(container);
            ContentDownloaderInstaller::InstallBindings(container);
            AssetsManagementInstaller::InstallBindings(container, {});
            MessageInstaller::InstallBindings(container);
            LoggerInstaller::InstallBindings(container);
            GameCoreInstallerCommon::InstallBindings(container);
        };
        const auto installGame = [this](Container& container) {
            // Bound as the fixture's own object, so a test can read from CameraLimits what the
            // game has set, and it outlives a relaunch.
            container.BindInstance<ICameraClamp>(CameraLimits);
            container.Bind<MapIsTouchedProvider, IMapIsTouchedProvider>();
            container.Bind<Goals, IGoalProvider>();
            container.Bind<Addresses, IEpisodeAddressProvider>();
            container.Bind<GameSceneEntryPoint, IGameSceneEntryPoint, ILaunchedEpisodeModelProvider>();
            container.Bind<SceneCancellationTokenProvider, ISceneCancellationTokenProvider>();
            GameCoreInstallerGameScene::InstallBindings(container);
        };
        Compose(TheEngine->Scenes(), {.Project = installProject, .Scenes = {{"Game", installGame}}});
        // The camera sees 9.6 units up and down, so 960 pixels show 19.2 units, or 50 pixels each.
        // The slot at -800 HUD units lies at -8 in the world, which SlotPlace repeats; change them
        // together.
        OpenScene(R"(<Scene>
            <Node><Camera orthographicSize="9.6"/></Node>
            <Node><Canvas mode="Camera" sortingLayer="HUD"/><Node name="Slot" size="100 100" position="0 -800"/></Node>
          </Scene>)",
                  "Game");

        // The canvas must stay the last root of the scene, since the slot is searched for there.
        // This can run only once the scene is open.
        Service<Goals>().Only = ActiveScene().Roots().back()->Find("Slot")->AddComponent<Slot>();
        // Each launch has a new assets database, so templates stored earlier are registered again.
        // On the first launch no episode has been loaded yet, and that name is skipped.
        for (const std::string_view name : {"CircleHintView", "episode"})
        {
            if (const Ref<Asset> asset = Find(AssetKind::Template, name))
                Service<IAssetsDatabase>().TryAddAsset(asset, {});
        }
    }
};
}
