/*
 * Declares three sets of bindings, each a stateless struct with one static function that fills the
 * container it is given.
 */
#pragma once

#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
/// For the project's container.
struct TutorialInstaller
{
    static void InstallBindings(Container& container);
};

struct TutorialInstallerLobby
{
    static void InstallBindings(Container& container);
};

struct TutorialInstallerGame
{
    static void InstallBindings(Container& container);
};
}
