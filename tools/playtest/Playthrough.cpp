/*
 * Plays the game from whatever state it is in, by looking at what is open and doing the next thing
 * there. PlayUntil repeats Step, which tries one handler after another until one has acted, and
 * each handler returns false when its part of the game is not on the screen. Episodes lead back to
 * the lobby, where the next chapter is chosen; when there is none, the play-through is done. Run
 * then checks that collections, lessons and boosters were all reached. Pictures are taken along
 * the way, named after the latest episode.
 */
#include "playtest/Playthrough.h"

#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/hud/ButtonGameBackToLobby.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "lobby/collections/CollectionsView.h"
#include "lobby/diary/DiaryEpisodeCompletionMarker.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "playtest/Listener.h"
#include "playtest/MapReader.h"
#include "playtest/Pupil.h"
#include "playtest/Shopper.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"
#include "tutorials/service/TutorialMessages.h"
#include "windows/root/TouchLocker.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/settings/WindowSettings.h"
#include "windows/shop/WindowShop.h"
#include "windows/stack/IWindowsService.h"

#include <filesystem>
#include <set>

namespace Vasker::Playtest
{
using namespace Shell;

namespace
{
/// After a chapter's story, these take turns without end.
constexpr int StandardScenes = 2;

/// Far more than all the content takes, so only a game that goes round in circles gets there.
constexpr int MostSteps = 5000;
// Counted over the whole play-through and not for each lesson.
constexpr int MostLessonSteps = 50;

/// For whatever has just come up to finish moving.
constexpr Seconds Glance{0.7};
}

Playthrough::Playthrough(Player& player, std::string shotsFolder)
    : _player{player}, _shotsFolder{std::move(shotsFolder)}
{
    // No folder means no pictures. Missing parent folders are made too, and a folder that exists
    // already is fine.
    if (!_shotsFolder.empty())
        std::filesystem::create_directories(_shotsFolder);
}

void Playthrough::Run()
{
    const int errorsBefore = Log::ErrorCount();
    // Has to be read before playing, since playing completes the event. CheckLessons expects every
    // lesson only from a save that started out new.
    const bool wasNewSave =
        !_player.Service<IOneTimeEventsProvider>().IsCompleted(OneTimeEventID(TutorialType::EpisodeLaunch));
    // The goal is never reached, so this ends only when no chapter is left to play, or by
    // throwing.
    PlayUntil(MostSteps, [] { return false; });
    CheckCollections();
    CheckLessons(wasNewSave);
    if (Log::ErrorCount() > errorsBefore)
        throw std::runtime_error{fmt::format("{} errors were logged", Log::ErrorCount() - errorsBefore)};
}

// Returns true when the game has nothing left to play, and false when the goal was reached first.
bool Playthrough::PlayUntil(int mostSteps, const std::function<bool()>& hasGotThere)
{
    for (int steps = 0; !_isDone; ++steps)
    {
        // Asked before the limit, so a goal reached by the very last step allowed still counts.
        if (hasGotThere())
            return false;
        if (steps == mostSteps)
            throw Stuck{"The game goes round in circles"};
        // Step is tried once a frame until something acts, so a game that offers nothing to do for
        // 20 seconds ends in Stuck.
        _player.WaitFor("something to do", [this] { return Step(); });
    }
    return true;
}

bool Playthrough::Step()
{
    // Between scenes nothing is touched; the next frame asks again.
    if (_player.Service<SceneTransition>().IsUnderWay())
        return false;
    // Only the first handler that finds its part acts, and then the next step looks afresh. What
    // can lie over the field or the lobby comes before them: splash, dialogue, lesson and window.
    return PassSplash() || ReadDialogue() || FollowLesson() || PressOnInWindow() || Search() || ChooseInLobby();
}

bool Playthrough::PassSplash()
{
    if (!_player.Find<ClusterArtViewRoot>())
        return false;
    _player.Wait(Glance);
    Shoot(_player.Service<ILaunchedEpisodeModelProvider>().EpisodeModel()->EpisodeSettings()->SeasonID() + "-splash");
    _player.Tap(_player.ScreenSize() * 0.5f);
    // Without this wait the next step could find the same splash, still on its way out, and tap
    // again.
    _player.WaitFor("the splash to go", [this] { return !_player.Find<ClusterArtViewRoot>(); });
    return true;
}

bool Playthrough::ReadDialogue()
{
    Listener listener{_player};
    if (!listener.IsChatOpen())
        return false;

    listener.WaitForPhrase(0);
    while (!listener.CanContinue())
        listener.GoOn();
    // Each dialogue gets its own number, as Shoot takes only one picture for each name.
    Shoot(fmt::format("dialogue-{}", ++_dialoguesRead));
    listener.Close();
    return true;
}

bool Playthrough::FollowLesson()
{
    Pupil pupil{_player};
    if (!pupil.WaitForStep())
        return false;
    // A lesson that shows the same step again and again would otherwise keep the play-through
    // busy, as each step counts as something done.
    if (++_lessonSteps > MostLessonSteps)
        throw Stuck{"A lesson does not end by doing what it shows"};
    Shoot(fmt::format("lesson-step-{}", _lessonSteps));
    pupil.Obey();
    return true;
}

bool Playthrough::PressOnInWindow()
{
    const Ref<BaseWindow> window = _player.Service<IWindowsService>().TopmostWindow();
    if (!window)
        return false;
    // Their buttons keep them open, so a shop or settings that were left open are closed as a player would close them,
    // once whatever was bought there has been given.
    if (window.As<WindowShop>() || window.As<WindowSettings>())
    {
        // Going back before this could close the window while something is still being given.
        Shopper{_player}.WaitUntilServed();
        LookAtWindowAndGoBack(window->HostObject().Name());
        return true;
    }
    // Takes the first button that a tap would reach. When there is none yet, as while the window
    // is covered, the step reports nothing done and is tried again on the next frame.
    for (const Ref<Button>& button : window->HostObject().GetComponentsInChildren<Button>())
    {
        if (!_player.CanPress(button->HostObject()))
            continue;
        _player.Wait(Glance);
        Shoot(_episodeName + "-" + window->HostObject().Name());
        _player.Press(&button->HostObject());
        return true;
    }
    return false;
}

bool Playthrough::Search()
{
    // A field with nothing left on it is not for searching; what follows it is left to the other
    // handlers.
    if (!_searcher.IsFieldOpen() || _searcher.ItemsLeft() == 0)
        return false;

    const IEpisodeSettings& episode =
        *_player.Service<ILaunchedEpisodeModelProvider>().EpisodeModel()->EpisodeSettings();
    // The standard scenes take turns without end, so once the chapter has had its share of them
    // the way on is back to the lobby.
    if (!HasSceneLeft(
            *_player.Service<ISeasonDataProvider>().GetSeasonData(episode.SeasonID(), episode.GameModeType())))
    {
        _player.Press(&_player.Find<ButtonGameBackToLobby>()->HostObject());
        return true;
    }

    const std::string name = fmt::format("{}-{}", episode.SeasonID(), episode.EpisodeNumber());
    // Stores the new name and compares the old one, so this runs once on entering each episode.
    // Later pictures from windows and the lobby carry the name too.
    if (std::exchange(_episodeName, name) != name)
    {
        _player.Wait(Glance);
        Shoot(name);
        TryTheCamera();
    }
    // At most one booster a step: whatever it brings up is then dealt with by the next step before
    // the search goes on.
    if (TryANewBooster())
        return true;
    _searcher.FindOne();
    if (_searcher.ItemsLeft() == 1)
    {
        _player.Wait(Glance / 2);
        Shoot(name + "-nearly-done");
    }
    return true;
}

bool Playthrough::ChooseInLobby()
{
    // A window that is open or just opening is left to PressOnInWindow, since it would take the
    // taps meant for the lobby.
    if (_player.SceneName() != SceneNames::Lobby || !_player.Service<IWindowsService>().AllClosedAndNotOpening())
        return false;

    _player.Wait(Glance);
    Shoot(ForNow("lobby"));
    // Set before looking around, so the tour happens once however often the lobby is seen.
    if (!std::exchange(_hasLookedAround, true))
        LookAroundLobby();
    // Done on every return to the lobby, also on the last, so that rewards earned by the final
    // episode are claimed before CheckCollections looks.
    VisitCollections();
    LeafThroughDiary();

    MapReader map{_player};
    // The diary was open last, and the chapters are on this tab.
    map.PressTab("Home");
    if (const SheetRow<ISeasonData> chapter = NextChapter())
        map.PressPlay(chapter->ID());
    else
        _isDone = true;
    // Also true when no chapter was left: the visit itself was something done, and PlayUntil then
    // sees that it is over.
    return true;
}

void Playthrough::LookAroundLobby()
{
    MapReader map{_player};
    map.PressTab("Home");
    _player.Press(&_player.Find<ButtonSettings>()->HostObject());
    LookAtWindowAndGoBack("settings");
    map.PressTab("Shop");
    GoShopping();
    map.PressTab("Home");

    const GameProgressUserModel& progress = *_player.Service<IUserDataProvider<GameProgressUserModel>>().Data();
    for (const SheetRow<ISeasonData>& chapter : _player.Service<ISeasonDataProvider>().All(GameModeType::Classic))
    {
        map.TapCharacter(chapter->Character());
        _player.Wait(Glance);
        Shoot("map-" + chapter->ID());
        // Pressing play on an open chapter would leave the lobby in the middle of the tour. On a
        // locked one a window is expected instead, which is looked at and closed.
        if (progress.IsSeasonUnlocked(GameModeType::Classic, chapter->ID()))
            continue;

        map.PressPlay(chapter->ID());
        LookAtWindowAndGoBack("locked-" + chapter->ID());
    }
}

void Playthrough::GoShopping()
{
    Shopper shopper{_player};
    _player.Wait(Glance);
    Shoot("tab-Shop");

    // Either may be refused, for too many coins or too few.
    for (const ValuableKind kind : {ValuableKind{CurrencyType::Coin}, ValuableKind{BoosterType::Hint}})
    {
        shopper.Take(kind);
        _player.Wait(Glance);
        Shoot(fmt::format("shop-{}", KindName(kind)));
        // The purchase has to be over before the next one starts or the tab is left.
        shopper.WaitUntilServed();
    }
}

void Playthrough::VisitCollections()
{
    MapReader map{_player};
    map.PressTab("Collection");
    _player.Wait(Glance);
    // Opens the first item of the first collection, so it needs at least one panel with one item
    // in it.
    map.ScrollToAndPress(*_player.Find<CollectionsView>()->FirstPanel()->ItemsParent->Transform().Children().front());
    _player.Wait(Glance);
    Shoot(ForNow("collection"));

    for (const Ref<CollectionClaimButtonView>& claim : _player.FindAll<CollectionClaimButtonView>())
    {
        if (!claim->RewardsView->IsRunning())
            continue;
        map.ScrollToAndPress(claim->Button->HostObject());
        _player.Wait(Glance);
        Shoot(ForNow("collection-reward"));
        // The reward has to arrive before the next picture, and before the next claim is pressed.
        Shopper{_player}.WaitUntilServed();
        Shoot(ForNow("collection-claimed"));
    }
}

void Playthrough::LeafThroughDiary()
{
    MapReader{_player}.PressTab("Diary");
    _player.Wait(Glance);
    for (const Ref<DiaryEpisodeCompletionMarker>& marker : _player.FindAll<DiaryEpisodeCompletionMarker>())
    {
        // Markers that cannot take a tap now are passed over. Press would wait for them and end in
        // Stuck.
        if (_player.CanPress(marker->HostObject()))
            _player.Press(&marker->HostObject());
    }
    _player.Wait(Glance);
    Shoot(ForNow("diary"));

    // Right to left across 60% of the width, let go at speed.
    _player.Fling(_player.ScreenSize() * Vector2{0.8f, 0.6f}, _player.ScreenSize() * Vector2{0.2f, 0.6f});
    _player.Wait(Glance);
    Shoot("diary-last-page");
}

bool Playthrough::TryANewBooster()
{
    const IBoosterViewModelsProvider& buttons = _player.Service<IBoosterViewModelsProvider>();
    for (const auto& [type, viewModel] : buttons.AllViewModels())
    {
        // Marked as tried before it is pressed, so each type gets one go in the whole
        // play-through.
        if (!_triedBoosters.insert(type).second)
            continue;

        // Has to be read before the press, which may change it. An empty booster is expected to
        // open the shop window instead of working.
        const bool isEmpty = viewModel->IsNotEnough().Value();
        _player.Press(&buttons.GetView(type)->Button().HostObject());
        if (isEmpty)
            LookAtWindowAndGoBack("shop-window");
        _player.Wait(Glance);
        Shoot(fmt::format("booster-{}", KindName(type)));
        return true;
    }
    return false;
}

// Expects the named window to be the only one: it waits until all are closed, so another left open
// underneath would end in Stuck.
void Playthrough::LookAtWindowAndGoBack(const std::string& name)
{
    const IWindowsService& windows = _player.Service<IWindowsService>();
    // Back does nothing while touch is locked.
    _player.WaitFor("the window " + name, [&] {
        return windows.TopmostWindow() && !windows.IsWindowOpening() && !_player.Service<ITouchLocker>().IsLocked();
    });
    Shoot(name);
    _player.PressBack();
    _player.WaitFor("the window " + name + " to close", [&] { return windows.AllClosedAndNotOpening(); });
}

// Zooms in, flings the view aside and zooms out by the same 8 steps, then waits 2.1 seconds for it
// all to settle before the search begins.
void Playthrough::TryTheCamera()
{
    const Vector2 middle = _player.ScreenSize() * 0.5f;
    _player.Zoom(8);
    _player.Fling(middle, middle * 1.3f);
    _player.Wait(Glance);
    _player.Zoom(-8);
    _player.Wait(Glance * 3);
}

// Goes through the chapters in the order of the data and takes the first that is in the game and
// has a scene left. That one must be unlocked by now, since everything before it has been played;
// null means there is nothing more to play.
SheetRow<ISeasonData> Playthrough::NextChapter() const
{
    const GameProgressUserModel& progress = *_player.Service<IUserDataProvider<GameProgressUserModel>>().Data();
    for (const SheetRow<ISeasonData>& chapter : _player.Service<ISeasonDataProvider>().All(GameModeType::Classic))
    {
        if (chapter->Status() != SeasonStatus::InGame || !HasSceneLeft(*chapter))
            continue;
        if (!progress.IsSeasonUnlocked(GameModeType::Classic, chapter->ID()))
            throw Stuck{fmt::format("The chapter \"{}\" never opened", chapter->ID())};
        return chapter;
    }
    return nullptr;
}

// Counts the chapter's story and then two standard scenes. With 5 story episodes the limit is 7:
// at level 7 there is still one to play, at level 8 there is none.
bool Playthrough::HasSceneLeft(const ISeasonData& chapter) const
{
    const GameProgressUserModel& progress = *_player.Service<IUserDataProvider<GameProgressUserModel>>().Data();
    return progress.GetCurrentLevelInSeason(GameModeType::Classic, chapter.ID()) <=
           _player.Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount(chapter.ID()) + StandardScenes;
}

void Playthrough::CheckCollections() const
{
    // A chapter that can't be played yet keeps its collection out of reach.
    std::set<std::string, std::less<>> unreachable;
    for (const SheetRow<ISeasonData>& chapter : _player.Service<ISeasonDataProvider>().All(GameModeType::Classic))
    {
        // Collections are matched to chapters by this form of the ID.
        if (chapter->Status() != SeasonStatus::InGame)
            unreachable.insert("collection_" + std::string{chapter->ID()});
    }

    const AllCollectionsUserModel& saved = *_player.Service<IUserDataProvider<AllCollectionsUserModel>>().Data();
    for (const auto& [id, configured] : _player.Service<ICollectionItemDataProvider>().Collections())
    {
        if (unreachable.contains(id))
            continue;
        if (saved.Collections().at(id)->State().Value() != CollectionState::Claimed)
            throw Stuck{fmt::format("The collection \"{}\" could not be claimed", id)};
    }
}

void Playthrough::CheckLessons(bool wasNewSave) const
{
    // A save that was not new may lack lessons for reasons of its own, so only a new one is held
    // to them. The boosters below are required of both.
    if (const std::vector<TutorialType> left = Pupil{_player}.LessonsLeft(); wasNewSave && !left.empty())
        throw Stuck{fmt::format("The lesson {} never came", NameOf(left.front()))};

    for (const BoosterType type : {BoosterType::Hint, BoosterType::Magnet, BoosterType::Compass})
    {
        if (!_player.Service<IUserDataProvider<BoostersUnlockedUserModel>>().Data()->IsUnlocked(type))
            throw Stuck{fmt::format("The booster {} was never unlocked", NameOf(type))};
    }
}

// Before the first episode the name stays as it is, as in "lobby". After episode 3 of a chapter X
// it becomes "lobby-after-X-3", so each return gets its own picture.
std::string Playthrough::ForNow(std::string_view name) const
{
    return _episodeName.empty() ? std::string{name} : fmt::format("{}-after-{}", name, _episodeName);
}

// Takes one picture for each name and skips repeats. The number is the count of names so far, so
// the third new name gives a file starting with 003 and the folder sorts in the order of play.
void Playthrough::Shoot(const std::string& name)
{
    if (!_shotsFolder.empty() && _seen.insert(name).second)
        WritePng(_player.Game().Rendering().Capture(),
                 fmt::format("{}/{:03}-{}.png", _shotsFolder, _seen.size(), name));
}
}
