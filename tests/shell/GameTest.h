#pragma once

#include "core/messages/MessageBroker.h"
#include "data/valuables/ValuableTypes.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "playtest/Listener.h"
#include "playtest/MapReader.h"
#include "playtest/Pupil.h"
#include "playtest/Searcher.h"
#include "playtest/Shopper.h"
#include "shell/application/Application.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vasker::Shell
{
/// The whole game with its real content, played by pointer. A test fails on any error that it does not take.
class GameTest : public testing::Test
{
protected:
    ~GameTest() override;

    /// Starts the game, or quits it and starts it again on the same save, and waits for the lobby.
    void StartWithLessons(Playtest::PointerKind pointer = Playtest::PointerKind::Mouse,
                          Vector2Int screenSize = {540, 960});

    /// The same with every lesson passed, though with no booster unlocked.
    void StartWithDialogue(Playtest::PointerKind pointer = Playtest::PointerKind::Mouse,
                           Vector2Int screenSize = {540, 960});

    /// The same, and skips the opening dialogue if it comes.
    void Start(Playtest::PointerKind pointer = Playtest::PointerKind::Mouse, Vector2Int screenSize = {540, 960});

    /// Ends it as a kill would: only what has reached the disk is left.
    void Kill();

    /// Ends it as the player would.
    void Quit();

    /// The data folder of every start.
    std::filesystem::path SaveFolder() const { return _folder.Path() / "save"; }

    /// What that file of the data folder holds, once all that is due has been written.
    std::string DataFile(const std::string& name);

    /// The next Start finds no such bundle among the content.
    void LoseBundle(std::string_view name);

    /// The next Start reads them as its settings file.
    void UseSettings(const std::string& json);

    /// Moves the first chapter's progress on to that episode, and past the splash and the dialogue before it.
    void SkipTo(int episode);

    /// Gives the player all three booster buttons, with whatever balances there are.
    void UnlockBoosters();

    void PressBooster(BoosterType type);

    /// From the lobby, until the field takes taps.
    void Play(int episode);

    /// Until it takes taps. Skips the episode's dialogue if that comes first.
    void WaitForField();

    /// By the home button.
    void Leave();

    /// Until the loader has gone.
    void WaitForArrival();

    Playtest::Player& Me() { return _run->Me; }
    Playtest::Searcher Searcher() { return Playtest::Searcher{Me()}; }
    Playtest::MapReader Map() { return Playtest::MapReader{Me()}; }
    Playtest::Listener Listener() { return Playtest::Listener{Me()}; }
    Playtest::Pupil Pupil() { return Playtest::Pupil{Me()}; }
    Playtest::Shopper Shopper() { return Playtest::Shopper{Me()}; }
    SimulatedDevice& Device() { return _run->Device; }

    template <class T>
    T& Service()
    {
        return Me().Service<T>();
    }

    /// Counts the messages of that type from now until the game ends.
    template <class T>
    const int& Count()
    {
        const auto count = std::make_shared<int>();
        const auto messages = Service<IMessageBrokerService>().Receive<T>();
        messages.Subscribe([count](const T&) { ++*count; }).AddTo(_run->Listening);
        return *count;
    }

    LogCapture Errors{LogLevel::Error};

private:
    struct Launch
    {
        Launch(const std::string& save, const std::string& content, const Settings& settings,
               Playtest::PointerKind pointer, Vector2Int size);

        SimulatedDevice Device;
        Application Game;
        Playtest::Player Me;
        CompositeDisposable Listening;
    };

    void WaitForLobby();

    TemporaryFolder _folder;
    std::string _content = PackedContentFolder();
    Settings _settings = Settings::Load({});
    std::optional<Launch> _run;
};
}
