#pragma once

#include "data/Prelude.h"

#include <memory>

namespace Vasker::Data
{
class IConverterRules;

/// Loads the saved document there and then, so the engine must be bound already.
struct UserDataInstallerCore
{
    static void InstallBindings(Container& container, std::shared_ptr<IConverterRules> rules);
};

/// The same with the game's containers, and the one-time events.
struct UserDataInstaller
{
    static void InstallBindings(Container& container);
};
}
