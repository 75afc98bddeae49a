#pragma once

#include "engine/Engine.h"
#include "shell/application/Settings.h"

namespace Vasker::Shell
{
/// The whole game on a device. It starts in the scene "Initial", empty under the loader; whoever holds it runs the
/// engine's frames.
class Application
{
public:
    /// Throws when the game cannot start. So does a later frame, if the lobby cannot be reached.
    Application(IDevice& device, const Settings& settings, std::uint32_t seed,
                const std::string& contentFolder = PackedContentFolder());

    /// With the reading of the content's catalogue begun earlier, as it is best before the device opens its window.
    Application(IDevice& device, const Settings& settings, std::uint32_t seed,
                std::shared_ptr<CatalogueReading> content);

    Vasker::Engine::Engine& Runtime() { return _engine; }

private:
    Vasker::Engine::Engine _engine;
};
}
