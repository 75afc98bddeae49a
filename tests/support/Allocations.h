#pragma once

#include <functional>

namespace Vasker::Engine
{
/// How often this thread allocates during `work`. It takes AddressSanitizer to see that; without it the count is 0.
int AllocationsOf(const std::function<void()>& work);
}
