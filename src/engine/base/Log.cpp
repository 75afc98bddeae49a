/*
 * Sends each entry to standard error and then to the listeners, and turns exceptions into entries
 * and exit codes. One shared console holds the logger, the error count and the listeners. The
 * helpers that log failures all end in Write.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>
#include <list>
#include <mutex>

namespace Vasker::Engine
{
namespace
{
struct Console
{
    Console()
    {
        // A new spdlog logger drops what is below info, so without this Debug entries would
        // vanish.
        Logger.set_level(spdlog::level::trace);
        Logger.set_pattern("%T.%e %^[%l]%$ %v");
    }

    spdlog::logger Logger{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::atomic<int> Errors = 0;
    // Recursive, so that a listener may call back into the log on its own thread without a
    // deadlock.
    std::recursive_mutex ListenersLock;
    std::list<std::function<void(LogLevel, std::string_view)>> Listeners;
};

Console& TheConsole()
{
    // Built on first use, so static initialisers in other source files can log too.
    static Console console;
    return console;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level)
{
    using namespace spdlog::level;
    // Indexed by LogLevel, so the order must match that enum: Warning is 3 and gives warn.
    constexpr level_enum Levels[] = {trace, debug, info, warn, err};
    return Levels[static_cast<int>(level)];
}
}

void Log::Write(LogLevel level, std::string_view message) noexcept
{
    Console& console = TheConsole();
    if (level == LogLevel::Error)
        ++console.Errors;
    console.Logger.log(ToLibraryLevel(level), spdlog::string_view_t{message.data(), message.size()});

    // Held while the listeners run: they hear one thread at a time, and another thread that ends a
    // subscription waits for them.
    const std::scoped_lock lock{console.ListenersLock};
    for (const auto& listener : console.Listeners)
        listener(level, message);
}

void Log::Exception(const std::exception_ptr& failure) noexcept
{
    Write(LogLevel::Error, MessageOf(failure));
}

int Log::ErrorCount()
{
    return TheConsole().Errors;
}

Subscription Log::Listen(std::function<void(LogLevel, std::string_view)> listener)
{
    Console& console = TheConsole();
    const std::scoped_lock lock{console.ListenersLock};
    // A list iterator stays valid while other listeners come and go, so it can serve as the key
    // for removal.
    const auto place = console.Listeners.insert(console.Listeners.end(), std::move(listener));
    return Subscription::OnDispose([&console, place] {
        const std::scoped_lock removing{console.ListenersLock};
        console.Listeners.erase(place);
    });
}

int ExitCodeOf(const std::function<void()>& work) noexcept
{
    // Becomes success only once the work has returned; an exception skips that assignment.
    int code = EXIT_FAILURE;
    LogFailureOf([&] {
        work();
        code = EXIT_SUCCESS;
    });
    return code;
}

std::string MessageOf(const std::exception_ptr& failure)
{
    if (!failure)
        return {};
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        // Finds what std::throw_with_nested attached: "Load failed" around "No file" gives "Load
        // failed: No file".
        const auto* nesting = dynamic_cast<const std::nested_exception*>(&error);
        if (nesting && nesting->nested_ptr())
            return fmt::format("{}: {}", error.what(), MessageOf(nesting->nested_ptr()));
        return error.what();
    }
    catch (...)
    {
        return "Unknown failure";
    }
}
}
