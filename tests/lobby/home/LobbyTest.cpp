#include "LobbyTest.h"

#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "core/logging/LoggerInstaller.h"
#include "core/messages/MessageInstaller.h"
#include "data/episodes/GameCoreDataInstallerCommon.h"
#include "data/rewards/RewardableSheetData.h"
#include "data/rewards/RewardsInstaller.h"
#include "data/rewards/ValuablesSheetData.h"
#include "data/saving/UserDataInstaller.h"
#include "data/seasons/SeasonDataProvider.h"
#include "data/seasons/SeasonsInstaller.h"
#include "engine/async/Waits.h"
#include "engine/di/EngineInstaller.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "lobby/alerts/UINavigationButtonAlertViewFactory.h"
#include "lobby/chapters/LobbySeasonsEntryPoint.h"
#include "lobby/chapters/LobbySeasonsInstaller.h"
#include "lobby/characters/CharactersCommonInstaller.h"
#include "lobby/collections/CollectionItemData.h"
#include "lobby/collections/CollectionItemsAssetsManagement.h"
#include "lobby/collections/CollectionsInstaller.h"
#include "lobby/map/CharacterInteractionPhraseData.h"
#include "lobby/map/LobbyCharactersInstaller.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/LobbyTabsWithScreensInstaller.h"
#include "lobby/navigation/tabs/LobbyTabFactories.h"
#include "lobby/ports/FeatureAssetLoaders.h"
#include "support/Eventually.h"
#include "support/Sheets.h"
#include "windows/preloading/WindowsRulesStaticData.h"
#include "windows/rewards/EffectsRewardsInstaller.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Lobby
{
namespace
{
// CompletedEpisodesToUnlockNext belongs to the chapter before the one it opens: 2 in the market
// unlocks the harbour. The harbour's 7 exceeds its single episode, which shows that the locked
// window quotes this field and not the number of episodes.
constexpr const char* Seasons = R"({
    "market": {"ID": "market", "Localization": "Market", "Character": "bramble", "CompletedEpisodesToUnlockNext": 2},
    "harbour": {"ID": "harbour", "Localization": "Harbour", "Character": "nobody", "CompletedEpisodesToUnlockNext": 7},
    "woods": {"ID": "woods", "Localization": "Woods", "Character": "fern"},
    "station": {"ID": "station", "Localization": "Station", "Character": "otto", "Status": "NotReady"}})";

// Two rows for the market make it possible to be half way through a chapter; the others are
// finished after one episode.
constexpr const char* Episodes = R"({
    "m1": {"Season": "market", "EpisodeNumber": 1}, "m2": {"Season": "market", "EpisodeNumber": 2},
    "h1": {"Season": "harbour", "EpisodeNumber": 1}, "w1": {"Season": "woods", "EpisodeNumber": 1},
    "s1": {"Season": "station", "EpisodeNumber": 1}})";

// Alice has two phrases so that a choice between them can be seen. "Marlow" differs by its capital
// from the ID on the map and must not match.
constexpr const char* Phrases = R"({
    "a": {"CharacterID": "alice", "Text": "Hello"}, "b": {"CharacterID": "bramble", "Text": "Buns"},
    "c": {"CharacterID": "alice", "Text": "Home at last"}, "d": {"CharacterID": "Marlow", "Text": "Not his"}})";

constexpr const char* Rewards =
    R"({"reward_completed_collection": {"rewards": [{"CurrencyType": "Coin", "Value": 7}]}})";

// Items join a collection by CollectionID, and IsMain picks the one shown apart from the pieces.
// The toys share a FieldItemID, so they are told apart by ID alone.
constexpr const char* CollectionItems = R"({
    "set": {"ID": "set", "Localization": "Set", "FieldItemID": "tea_set", "CollectionID": "tea", "IsMain": true},
    "cup": {"ID": "cup", "Localization": "Cup", "FieldItemID": "rose_teacup", "CollectionID": "tea"},
    "jug": {"ID": "jug", "Localization": "Jug", "FieldItemID": "milk_jug", "CollectionID": "tea"},
    "toys": {"ID": "toys", "FieldItemID": "tea_set", "CollectionID": "toys", "IsMain": true},
    "t0": {"ID": "t0", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t1": {"ID": "t1", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t2": {"ID": "t2", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t3": {"ID": "t3", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t4": {"ID": "t4", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t5": {"ID": "t5", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "t6": {"ID": "t6", "FieldItemID": "milk_jug", "CollectionID": "toys"},
    "cake": {"ID": "cake", "FieldItemID": "cake_stand", "CollectionID": "food"}})";

// The paths in LobbyHudFacade are relative to its own node, the canvas. Tests use the same names
// with Hud, as in "Screens" or "Front", so a renamed node has to be changed there too.
constexpr const char* Frame = R"(<Scene>
    <Node><Camera orthographicSize="9.6"/></Node>
    <Node>
      <Canvas mode="Camera" sortingLayer="HUD"/><GraphicRaycaster/>
      <LobbyHudFacade ScreensRoot="Screens" SafeArea="Front" SettingsButton="Front/Settings" CoinsButton="Front/Coins"/>
      <Node name="Screens" inset="0"/>
      <Node name="Front" inset="0">
        <Node name="Settings"/>
        <Node name="Coins" anchor="0 1" pivot="0 1"><Image/><Button/><ButtonCoinsLobby/></Node>
      </Node>
    </Node></Scene>)";

// Adds nothing to its base; the separate type lets the container bind and resolve this holder by
// itself.
struct LobbyAssets final : AssetsHolder
{
};

// Runs for a scene opened under the name "Lobby", as Enter does. The facade is taken from the
// scene, so the markup has to contain one.
void InstallLobby(Container& lobby)
{
    lobby.BindFromScene<LobbyHudFacade, ILobbyHudFacade>();
    LobbyTabsWithScreensInstaller::InstallBindings(lobby);
    LobbySeasonsInstaller::InstallBindings(lobby);
    LobbyCharactersInstaller::InstallBindings(lobby);
}
}

Task<> Neighbours::TryPlay()
{
    // The wait comes before the check, so a failure arrives from a running task and not at the
    // moment of the call. A failed dialogue is not noted in Calls.
    co_await Delay(0.1s);
    if (DialogueFails)
        throw std::runtime_error{"no dialogue"};
    Calls.push_back("dialogue");
}

Task<> Neighbours::TryLaunch(CancellationToken)
{
    co_await Delay(0.1s);
    Calls.push_back("lesson");
}

Task<bool> Neighbours::TryLaunch(TutorialType type, CancellationToken)
{
    co_await Delay(0.1s);
    // The exchange runs just for the standard lesson, so asking for another type does not use it
    // up. The first matching request gives true and later ones false, until a test sets the flag
    // again.
    co_return type == TutorialType::StandardEpisodeLaunch&& std::exchange(IsStandardLessonDue, false);
}

Ref<Node> Neighbours::CreateHandCopy(RectTransform& parent, float)
{
    // The newest hand is remembered for the tests, and the Ref turns false once the lobby destroys
    // it. The angle is ignored.
    TappingHand = parent.Transform().CreateChild("Hand");
    TappingHand->AddComponent<Canvas>();
    return TappingHand;
}

LobbyTest::LobbyTest()
{
    // Assigning the new engine directly would build it while the old one still exists. The reset
    // makes sure that two engines never share Device.
    TheEngine.reset();
    TheEngine = std::make_unique<Vasker::Engine::Engine>(Device, EngineOptions{.Content = {PackedContentFolder()}});
    auto rules = std::make_unique<WindowsRulesStaticData>();
    // The markup below refers to this asset by name, so the name must be set and the asset added
    // before the markup is read.
    rules->SetName("Rules");
    AddAsset(std::move(rules));
    const auto context = Read(R"(<Node><WindowsServiceInstaller windowsRulesStaticData="Rules"/></Node>)");
    Compose(TheEngine->Scenes(),
            {context.get(), [this](Container& project) { InstallProject(project); }, {{"Lobby", InstallLobby}}});
    // Has to follow Compose, which makes the services available, and come before a test opens its
    // first window.
    Service<IWindowsService>().CreateWindowsRoot();
    LoadAssets();
}

// Around is a member here, while the engine belongs to the base class and is destroyed after it.
// Without this step a running lobby could still call neighbours that no longer exist.
LobbyTest::~LobbyTest()
{
    // The lobby goes before its neighbours do.
    Leave();
}

void LobbyTest::Enter(const Lines& unlocked)
{
    // A count of 0 unlocks a chapter without moving its progress. The market is therefore open in
    // every test, and episodes completed before entering are kept.
    CompleteEpisodes("market", 0);
    for (const std::string& season : unlocked)
        CompleteEpisodes(season, 0);
    OpenScene(Frame, "Lobby");
    // Leaves room for two of the neighbours' waits of 0.1 s, even one after the other.
    RunFor(0.3s);
}

void LobbyTest::CompleteEpisodes(const std::string& season, int count)
{
    GameProgressUserModel& progress = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
    const auto chapter = progress.GetOrUnlockSeasonUserModel(GameModeType::Classic, season);
    // The stored number is the episode to play next, so it is moved on and not set: from 1, a
    // count of 1 gives 2. That is the second of the market's two episodes, but past the end of the
    // harbour's one.
    chapter->SetEpisodeNumber(chapter->EpisodeNumber() + count);
}

AllCollectionsUserModel& LobbyTest::SavedCollections() const
{
    return *Service<IUserDataProvider<AllCollectionsUserModel>>().Data();
}

Ref<Node> LobbyTest::Hud(std::string_view path) const
{
    return Shown<LobbyHudFacade>()->HostObject().Find(path);
}

Ref<ISeasonLobbyPanelView> LobbyTest::Panel(const std::string& season) const
{
    // The provider is asked by the season's data, so the ID has to be one from the Seasons table.
    return Service<ILobbySeasonPanelViewProvider>().Get(
        *Service<ISeasonDataProvider>().GetSeasonData(season, GameModeType::Classic));
}

Rect LobbyTest::OnScreen(const Node& node) const
{
    return TheEngine->Rendering().ScreenRectOf(node);
}

void LobbyTest::TapTab(LobbyFeatureType feature)
{
    Tap(Service<ILobbyTabRectProvider>().Get(feature).Transform());
    RunFor(0.3s);
}

void LobbyTest::ScrollTo(const std::string& season)
{
    const auto row = Service<ISeasonDataProvider>().GetSeasonData(season, GameModeType::Classic);
    // The task is held until the scroll has had its time. If that is too short, the expectation
    // fails here and not later as a tap that misses.
    const Task<> scroll = Service<ILobbySeasonPanelsController>().ScrollToEnsureVisibleFor(row, 220);
    RunFor(0.3s);
    EXPECT_TRUE(scroll.IsDone());
}

void LobbyTest::PressPlay(const std::string& season)
{
    // The tap goes to a place on the screen, so the panel has to be brought into view first. The
    // second afterwards covers the lesson's wait and the opening of a window.
    ScrollTo(season);
    Tap(Panel(season)->ButtonView().Transform());
    RunFor(1s);
}

void LobbyTest::InstallProject(Container& project)
{
    InstallEngine(project, *TheEngine);
    ContentDownloaderInstaller::InstallBindings(project);
    AssetsManagementInstaller::InstallBindings(project, {});
    LoggerInstaller::InstallBindings(project);
    UserDataInstaller::InstallBindings(project);
    MessageInstaller::InstallBindings(project);
    SeasonsInstaller::InstallBindings(project);
    GameCoreDataInstallerCommon::InstallBindings(project);
    CharactersCommonInstaller::InstallBindings(project);
    RewardsInstaller::InstallBindings(project);
    EffectsRewardsInstaller::InstallBindings(project);
    CollectionsInstaller::InstallBindings(project);
    // The tables are bound in place of the game's own data, and the numbers and names that the
    // tests expect come from them.
    BindSheet<ValuablesSheetData>(project, R"({"start": {}})");
    BindSheet<InGameRewardsSheetData>(project, Rewards);
    BindSheet<CollectionItemData>(project, CollectionItems);
    BindSheet<SeasonClassicData>(project, Seasons);
    BindSheet<EpisodeData>(project, Episodes);
    BindSheet<CharacterInteractionPhraseData>(project, Phrases);
    project.Bind<UINavigationButtonAlertViewFactory, IUINavigationButtonAlertViewFactory>();
    project.Bind<LobbyAssets>();
    // One object answers for all six interfaces, so calls to any of them land in a single list in
    // the order they were made. It is the fixture's own Around, which is how tests read that list
    // and set the flags.
    project.BindInstance<Neighbours, IEpisodeLauncher, IDialogueLobbySceneLauncher, ITutorialLobbyLauncher,
                         ITutorialHandFactory, IShopContentFactory, IDiaryContentFactory>(Around);
}

void LobbyTest::LoadAssets()
{
    std::vector<LoadRequest> requests;
    // One request per asset type; Union accepts an asset that carries either of the two labels.
    for (const AssetType type : {AssetType::SceneObject, AssetType::Sprite, AssetType::DataAsset})
        requests.push_back(LoadRequest::CreateMultiple({"Common", "Lobby"}, type, {}, MergeMode::Union));

    // Both loads are started before either is waited for, so they run side by side. Frames have to
    // run for them to advance, which is why the condition runs some before it looks.
    const Task<bool> loading = Service<IAssetsProvider>().PreloadAssetsAsync(Service<LobbyAssets>(), requests);
    const Task<> loadingItems = Service<CollectionItemsAssetsManagement>().Preload();
    EXPECT_TRUE(Eventually([&] { return RunFrames(), loading.IsDone() && loadingItems.IsDone(); }));
}
}
