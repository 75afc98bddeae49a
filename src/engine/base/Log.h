#pragma once

#include "engine/base/Subscription.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace Vasker::Engine
{
enum class LogLevel
{
    Trace,
    Debug,
    Info,
    Warning,
    Error
};

/// The engine's console: one line per entry on standard error. Any thread may write.
namespace Log
{
void Write(LogLevel level, std::string_view message) noexcept;

/// Writes a failure as an error.
void Exception(const std::exception_ptr& failure) noexcept;

/// Errors written since the process began.
int ErrorCount();

/// Hands every entry to `listener` too, on the thread that writes it.
Subscription Listen(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
}

/// The text of a failure, followed by those of the failures nested in it.
std::string MessageOf(const std::exception_ptr& failure);

/// Runs the work of a program. A failure is logged as one line and gives a code that is not 0.
int ExitCodeOf(const std::function<void()>& work) noexcept;

/// Runs code whose failure has no caller to go to.
template <class Action>
void LogFailureOf(Action&& action) noexcept
{
    try
    {
        action();
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}
}
