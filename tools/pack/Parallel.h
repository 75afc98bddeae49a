#pragma once

#include <cstddef>
#include <functional>

namespace Vasker::Pack
{
/// Calls `work` for every index below `count`, on all cores. Of several failures it throws that of the lowest index,
/// so that the same content always gives the same message.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);
}
