#pragma once

#include "episode/Prelude.h"

namespace Vasker::Lobby
{
using namespace Episode;
}
