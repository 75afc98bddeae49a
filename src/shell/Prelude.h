#pragma once

#include "tutorials/Prelude.h"

namespace Vasker::Shell
{
using namespace Tutorials;
}
