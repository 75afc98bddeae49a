#pragma once

#include "shell/scenes/LoaderOverlayService.h"

#include <optional>

namespace Vasker::Shell
{
/// Where the game is heading while the loader is up. There is one such move at a time.
class SceneTransition
{
public:
    enum class Destination
    {
        DeveloperPanel,
        Lobby,
        Episode
    };

    explicit SceneTransition(ILoaderOverlayService& overlay) : _overlay{overlay} {}

    bool IsUnderWay() const { return _destination.has_value(); }

    void HeadFor(Destination destination)
    {
        _destination = destination;
        _overlay.Show();
    }

    /// Does nothing if the game has been sent elsewhere meanwhile.
    void ArriveAt(Destination destination)
    {
        if (_destination != destination)
            return;
        _destination.reset();
        _overlay.Hide();
    }

    /// Leaves the loader up, for the move that takes this one's place.
    void GiveUp() { _destination.reset(); }

private:
    ILoaderOverlayService& _overlay;
    std::optional<Destination> _destination;
};
}
