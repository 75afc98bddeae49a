/*
 * Runs the whole game on a simulated device and gives tests the steps to start, play, leave, quit
 * or kill it. The save folder belongs to the fixture and the running game to _run, so a new start
 * replaces the game but keeps the save. The starts build on one another: with lessons, then
 * without, then without the opening dialogue. Settings and content are read at launch, so
 * UseSettings and LoseBundle take effect at the next start.
 */
#include "shell/GameTest.h"

#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "data/saving/IUserDataProvider.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/hud/ButtonGameBackToLobby.h"
#include "lobby/splash/ClusterArtMomentPolicy.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"

namespace Vasker::Shell
{
// The game is built on the device and the player on both, so the members must stay declared in
// this order. They are destroyed in reverse.
GameTest::Launch::Launch(const std::string& save, const std::string& content, const Settings& settings,
                         Playtest::PointerKind pointer, Vector2Int size)
    : Device{size, save}, Game{Device, settings, 1, content}, Me{Game.Runtime(), Device.Input(), pointer}
{
}

GameTest::~GameTest()
{
    // The game is ended before the errors are taken, so that those logged while shutting down fail
    // the test too.
    _run.reset();
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());
}

void GameTest::StartWithLessons(Playtest::PointerKind pointer, Vector2Int screenSize)
{
    // emplace destroys the former run before it builds the new one, so the old game has ended by
    // the time the save is read again.
    _run.emplace(SaveFolder(), _content, _settings, pointer, screenSize);
    WaitForLobby();
}

void GameTest::StartWithDialogue(Playtest::PointerKind pointer, Vector2Int screenSize)
{
    _run.emplace(SaveFolder(), _content, _settings, pointer, screenSize);
    Pupil().SkipLessons();
    WaitForLobby();
}

void GameTest::Start(Playtest::PointerKind pointer, Vector2Int screenSize)
{
    StartWithDialogue(pointer, screenSize);
    if (Listener().IsChatOpen())
        Listener().Close();
}

void GameTest::Kill()
{
    // The file is read before the game is torn down and written back after, which undoes anything
    // that the shutdown itself saves. Just preferences.json is restored this way.
    const std::string onDisk = DataFile("preferences.json");
    _run.reset();
    _folder.Write("save/preferences.json", onDisk);
}

void GameTest::Quit()
{
    Device().RequestQuit();
    // The request is handled in a frame, so one has to run before the game is destroyed.
    Me().Game().RunFrame();
    _run.reset();
}

std::string GameTest::DataFile(const std::string& name)
{
    Device().Flush();
    return _folder.Read("save/" + name);
}

void GameTest::LoseBundle(std::string_view name)
{
    // A bundle's file is its name, a dot and a hash.
    const auto isLost = [name](const std::string& file) { return file.substr(0, file.find('.')) == name; };
    // Builds a second content folder of links to all the files but the lost bundle's; "shop.1f" is
    // lost under the name "shop". Call it once per test, as creating a link that exists already
    // throws.
    _content = _folder.Path() / "content";
    std::filesystem::create_directory(_content);
    for (const auto& entry : std::filesystem::directory_iterator{PackedContentFolder()})
    {
        if (!isLost(entry.path().filename()))
            std::filesystem::create_symlink(entry, _content / entry.path().filename());
    }
}

void GameTest::UseSettings(const std::string& json)
{
    _folder.Write("settings.json", json);
    _settings = Settings::Load(_folder.Path() / "settings.json");
}

void GameTest::SkipTo(int episode)
{
    GameProgressUserModel& progress = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
    const auto chapter = progress.GetOrUnlockSeasonUserModel(GameModeType::Classic, "market");
    // Goes forward only: a chapter already at or past that episode is left as it is.
    while (chapter->EpisodeNumber() < episode)
        chapter->CompleteEpisode();
    Service<IOneTimeEventsProvider>().Complete(MessageClusterArtPassed{1});

    DialoguesPlayedUserModel& played = *Service<IUserDataProvider<DialoguesPlayedUserModel>>().Data();
    // Marks the episode's opening dialogue as shown, so that it does not come up over the field.
    // An episode without a data row has none to mark.
    if (const auto row = Service<IEpisodeDataProvider>().GetEpisodeData("market", episode))
        played.GetDialoguesProgressFor("market").ShownEpisodeStartDialogueID = row->DialogueStart();
}

void GameTest::UnlockBoosters()
{
    for (const BoosterType type : {BoosterType::Hint, BoosterType::Magnet, BoosterType::Compass})
        Service<IUserDataProvider<BoostersUnlockedUserModel>>().Data()->TryUnlock(type);
    Service<ISaveTriggerProvider>().RequestSave();
}

void GameTest::PressBooster(BoosterType type)
{
    Me().Press(&Service<IBoosterViewModelsProvider>().GetView(type)->Button().HostObject());
}

void GameTest::Play(int episode)
{
    SkipTo(episode);
    Map().PressPlay("market");
    WaitForField();
}

void GameTest::WaitForField()
{
    // A dialogue may come before the field, so either ends the wait.
    Me().WaitFor("the field", [this] { return Searcher().IsFieldOpen() || Listener().IsChatOpen(); });
    if (Listener().IsChatOpen())
        Listener().Close();
}

void GameTest::Leave()
{
    Me().Press(&Me().Find<ButtonGameBackToLobby>()->HostObject());
    WaitForArrival();
}

void GameTest::WaitForLobby()
{
    // The scene has its new name while the loader may still cover it, hence the second wait.
    Me().WaitFor("the lobby", [this] { return Me().SceneName() == SceneNames::Lobby; });
    WaitForArrival();
}

void GameTest::WaitForArrival()
{
    Me().WaitFor("the loader to go", [this] { return !Service<SceneTransition>().IsUnderWay(); });
}
}
