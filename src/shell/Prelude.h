#pragma once

#include "data/Prelude.h"

namespace Vasker::Shell
{
using namespace Data;
}
