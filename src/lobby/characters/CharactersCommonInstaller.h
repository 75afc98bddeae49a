/*
 * Declares the single call that adds the character services to a container.
 */
#pragma once

#include "engine/di/Container.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the project's container.
struct CharactersCommonInstaller
{
    static void InstallBindings(Container& container);
};
}
