#pragma once

#include "data/Prelude.h"

#include <functional>

namespace Vasker::Windows
{
using namespace Data;

using Action = std::function<void()>;
}
