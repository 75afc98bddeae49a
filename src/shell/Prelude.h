#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Shell
{
using namespace Lobby;
}
