#pragma once

#include "core/logging/LoggerFactoryDecorator.h"
#include "engine/base/Implementations.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
class ILoggerBinder
{
public:
    virtual ~ILoggerBinder() = default;
    virtual void BindLogger(Container& container) const = 0;
};

/// Has LoggerInstaller bind a logger for the class. It goes in the class's own source file:
///
///     const RegisteredCategory<GameBootstrapper> Registration;
///
/// Only a concrete class is a category: an abstract one, or an interface that extends ILoggerCategory, gets no logger.
template <std::derived_from<ILoggerCategory> Category>
    requires(!std::is_abstract_v<Category>)
class RegisteredCategory
{
    class Binder final : public ILoggerBinder
    {
        void BindLogger(Container& container) const override
        {
            const auto& factory = container.Resolve<ILoggerFactoryDecorator>();
            container.BindInstance<Logger<Category>>(std::make_shared<Logger<Category>>(factory.GetLogger<Category>()));
        }
    };

    Implementations<ILoggerBinder>::Registered<Binder> _registration{TypeName<Category>()};
};
}
