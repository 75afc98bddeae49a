#pragma once

#include "assets/Prelude.h"

namespace Vasker::Data
{
using namespace Assets;
}
