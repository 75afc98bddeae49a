/*
 * Sets up saving in the service container, and loads the stored document while doing so. The core
 * binds the rules, the text conversion, the migrations and the store, and then the binder binds
 * each container of the document. UserDataInstaller passes in ConverterRules and adds the one-time
 * events.
 */
#include "data/saving/UserDataInstaller.h"

#include "data/events/OneTimeEventsProvider.h"
#include "data/saving/DataSerializationService.h"
#include "data/saving/SaveTriggerProvider.h"
#include "data/saving/UserDataContainersBinder.h"
#include "data/saving/UserDataMigrationService.h"
#include "engine/device/Preferences.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
namespace
{
class DataContainersProviderFactory
{
public:
    /// The migration service is asked for so that it listens before the load.
    DataContainersProviderFactory(IDataSerializationService& store, UserDataMigrationService&) : _store{store} {}

    // The empty path asks the store for its usual place.
    std::shared_ptr<DataContainersProvider> Create() { return _store.Deserialize({}); }

private:
    IDataSerializationService& _store;
};
}

void UserDataInstallerCore::InstallBindings(Container& container, std::shared_ptr<IConverterRules> rules)
{
    container.BindInstance<IConverterRules>(std::move(rules));
    container.Bind<UserDataContainersBinder, IUserDataContainerBinder>();
    container.Bind<UserDataSerializationService, IUserDataSerializationService>();
    container.Bind<UserDataMigrationService>();
    // The choice of store is made here alone, as the rest sees just IDataSerializationService.
    container.Bind<PrefsDataSerializationService, IDataSerializationService>();
    container.BindFactory<DataContainersProvider, IDataContainersProvider>(
        [](Container& own) { return own.Create<DataContainersProviderFactory>()->Create(); });

    // The binder needs the document, so resolving it makes the factory above load it. Whatever the
    // load uses has to be bound before this line.
    container.Resolve<IUserDataContainerBinder>().BindConcreteProviders(container);

    container.Bind<SaveTriggerProvider, ISaveTriggerProvider, ISaveTriggerObserver>();
}

void UserDataInstaller::InstallBindings(Container& container)
{
    UserDataInstallerCore::InstallBindings(container, std::make_shared<ConverterRules>());
    container.Bind<OneTimeEventsProvider, IOneTimeEventsProvider>();
}
}
