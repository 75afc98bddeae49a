#pragma once

#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Vasker::Core
{
/// Marks a class under whose name lines are logged. It also enters itself with RegisteredCategory.
class ILoggerCategory
{
};

/// Where the categories' lines go: to the engine's console, whatever their level, until it is disposed.
class LoggerFactory
{
public:
    void Write(LogLevel level, std::string_view category, std::string_view message) const;
    void Dispose() { _isDisposed = true; }

private:
    bool _isDisposed = false;
};

/// The logger of one category, whichever it is.
class CategoryLogger
{
public:
    CategoryLogger(std::shared_ptr<const LoggerFactory> factory, const std::type_info& category)
        : _factory{std::move(factory)}, _category{TypeName(category)}
    {
    }

    void Write(LogLevel level, std::string_view message) const { _factory->Write(level, _category, message); }

private:
    std::shared_ptr<const LoggerFactory> _factory;
    std::string _category;
};

/// What a service's constructor asks for: `const Logger<AssetsManagementCategory>&`.
template <class Category>
class Logger final : public CategoryLogger
{
public:
    explicit Logger(std::shared_ptr<const LoggerFactory> factory) : CategoryLogger{std::move(factory), typeid(Category)}
    {
    }
};

/// Each writes "[Category] message".
namespace LoggerExtension
{
inline void Log(const CategoryLogger& logger, std::string_view message)
{
    logger.Write(LogLevel::Debug, message);
}

inline void LogWarning(const CategoryLogger& logger, std::string_view message)
{
    logger.Write(LogLevel::Warning, message);
}

inline void LogError(const CategoryLogger& logger, std::string_view message)
{
    logger.Write(LogLevel::Error, message);
}
}

/// For lines that belong to no particular service.
class EngineConsoleLogger final : public ILoggerCategory
{
};
}
