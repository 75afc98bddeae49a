#pragma once

#include "engine/Engine.h"
#include "engine/async/Task.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// For the way into the lobby, from which there is nowhere to fall back to: a failure ends the program and says why,
/// rather than leave the loader up for ever.
inline Task<> FailGameIfFails(Vasker::Engine::Engine& engine, Task<> flow)
{
    try
    {
        co_await std::move(flow);
    }
    catch (...)
    {
        engine.Fail(std::current_exception());
    }
}
}
