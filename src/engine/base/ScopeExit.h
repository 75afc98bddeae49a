#pragma once

#include "engine/base/Log.h"

namespace Vasker::Engine
{
/// Runs an action however its block is left, also when the task around it is ended. A failure is logged.
template <class Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : _action{std::move(action)} {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { LogFailureOf(_action); }

private:
    Action _action;
};
}
