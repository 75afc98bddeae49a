#pragma once

namespace Vasker::Bench
{
/// How often this thread has called operator new. The C libraries under the game, GL among them, don't.
long AllocationCount();
}
