#pragma once

#include "data/Prelude.h"

namespace Vasker::Windows
{
using namespace Data;
}
