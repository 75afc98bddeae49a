#pragma once

#include "engine/device/storage/TemporaryFolder.h"
#include "playtest/Player.h"
#include "shell/application/Application.h"
#include "shell/application/LaunchOptions.h"

#include <optional>

namespace Vasker::Playtest
{
/// The whole game on the simulated device, which can quit and start again on the same data folder as a player would.
class Session
{
public:
    /// Without a data folder in `options`, a temporary one that goes with this.
    Session(const Shell::LaunchOptions& options, PointerKind pointer);

    Vasker::Engine::Engine& Game() { return _launch->Game->Runtime(); }
    SimulatedDevice& Device() { return _launch->Device; }
    Player& Me() { return *_launch->Me; }
    PointerKind Pointer() const { return _pointer; }

    /// Each start has a seed of its own, from the one given.
    int Starts() const { return _starts; }

    /// Quits as the player would.
    void Quit();

    /// Quits, and starts again a while later by the calendar. Whatever held the old game's parts must let go first.
    void Restart(Seconds away);

private:
    struct Launch
    {
        Launch(const std::string& folder, const Session& session, std::optional<Instant> now);

        SimulatedDevice Device;
        std::optional<Shell::Application> Game;
        std::optional<Player> Me;
    };

    Shell::LaunchOptions _options;
    PointerKind _pointer;
    Shell::Settings _settings;
    std::optional<TemporaryFolder> _temporary;
    std::string _folder;
    int _starts = 0;
    std::optional<Launch> _launch;
};
}
