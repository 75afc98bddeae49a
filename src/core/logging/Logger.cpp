/*
 * Registers the general console category through a static object and passes lines, with their
 * category in front, to the engine's log.
 */
#include "core/logging/Logger.h"

#include "core/logging/RegisteredCategory.h"

namespace Vasker::Core
{
namespace
{
const RegisteredCategory<EngineConsoleLogger> Registration;
}

void LoggerFactory::Write(LogLevel level, std::string_view category, std::string_view message) const
{
    if (!_isDisposed)
        Log::Write(level, fmt::format("[{0}] {1}", category, message));
}
}
