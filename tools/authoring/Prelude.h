#pragma once

#include "episode/Prelude.h"

namespace Vasker::Authoring
{
using namespace Episode;
}
