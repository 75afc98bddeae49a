/*
 * Runs the game as a series of launches over one data folder, each a device, the game on it and
 * its player, built in that order; a restart replaces all three.
 */
#include "playtest/Session.h"

namespace Vasker::Playtest
{
Session::Launch::Launch(const std::string& folder, const Session& session, std::optional<Instant> now)
    : Device{session._options.ScreenSize, folder}
{
    if (now)
        Device.Clock().SetNow(*now);
    // A seed of 7 gives 7 to the first launch and 8 to the one after a restart.
    Game.emplace(Device, session._settings, session._options.Seed + static_cast<std::uint32_t>(session._starts));
    Me.emplace(Game->Runtime(), Device.Input(), session._pointer);
}

Session::Session(const Shell::LaunchOptions& options, PointerKind pointer)
    : _options{options}, _pointer{pointer}, _settings{Shell::Settings::Load(options.SettingsFile)},
      _folder{options.DataFolder.empty() ? _temporary.emplace().Path().string() : options.DataFolder}
{
    _launch.emplace(_folder, *this, std::nullopt);
}

void Session::Quit()
{
    Device().RequestQuit();
    Game().RunFrame();
}

void Session::Restart(Seconds away)
{
    Quit();
    // Read before the reset below, which destroys this clock.
    const Instant now = Device().Clock().Now() + std::chrono::duration_cast<Instant::duration>(away);
    // The device lets go of the data folder only when it goes.
    _launch.reset();
    ++_starts;
    _launch.emplace(_folder, *this, now);
}
}
