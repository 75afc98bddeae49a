#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
inline namespace ButtonExtensions
{
/// Goes on inside the next click, after the handlers that the button already has.
Task<> WaitForClickAsync(Button& button, CancellationToken token = {});
}
}
