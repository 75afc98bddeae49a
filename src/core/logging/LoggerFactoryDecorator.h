#pragma once

#include "core/logging/Logger.h"
#include "engine/Engine.h"

namespace Vasker::Core
{
class ILoggerFactoryDecorator
{
public:
    virtual ~ILoggerFactoryDecorator() = default;

    template <class Category>
    Logger<Category> GetLogger() const
    {
        return Logger<Category>{Factory()};
    }

protected:
    virtual std::shared_ptr<const LoggerFactory> Factory() const = 0;
};

/// Owns the factory, and closes it when the player quits.
class LoggerFactoryDecorator final : public ILoggerFactoryDecorator
{
public:
    explicit LoggerFactoryDecorator(const Vasker::Engine::Engine& engine)
        : _quitting{engine.Quitting().Subscribe([this] { _loggerFactory->Dispose(); })}
    {
    }

    using ILoggerFactoryDecorator::GetLogger;
    CategoryLogger GetLogger(const std::type_info& category) const { return {_loggerFactory, category}; }

protected:
    std::shared_ptr<const LoggerFactory> Factory() const override { return _loggerFactory; }

private:
    std::shared_ptr<LoggerFactory> _loggerFactory = std::make_shared<LoggerFactory>();
    Subscription _quitting;
};
}
