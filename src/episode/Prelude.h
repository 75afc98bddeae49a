#pragma once

#include "windows/Prelude.h"

namespace Vasker::Episode
{
using namespace Windows;
}
