/*
 * Binds the document's containers as services, and can later replace their models with those of
 * another document.
 */
#include "data/saving/UserDataContainersBinder.h"

#include "engine/base/Log.h"

namespace Vasker::Data
{
void UserDataContainersBinder::BindConcreteProviders(Container& services)
{
    for (const DataContainerClass& type : _rules.ContainerClasses())
    {
        Log::Info("BindConcreteProviders {}", type.Key);
        const std::shared_ptr<IDataContainer> container = _root.Resolve(type);
        // Gives the container its own model back: a loaded one stays, and where there is none a
        // fresh one is made.
        container->CreateData(container->DataObject());
        type.Bind(services, container);
    }
}

void UserDataContainersBinder::OverrideProviders(IDataContainersProvider& overrideBy)
{
    for (const DataContainerClass& type : _rules.ContainerClasses())
        _root.Resolve(type)->Override(*overrideBy.Resolve(type));
    _overrideCompleted.OnNext();
}
}
