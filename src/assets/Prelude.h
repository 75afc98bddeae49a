#pragma once

#include "core/Prelude.h"

namespace Vasker::Assets
{
using namespace Core;
}
