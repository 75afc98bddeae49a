#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Tutorials
{
using namespace Lobby;
}
