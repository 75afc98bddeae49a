/*
 * Runs the migration actions, in order, on a document as soon as the serialization service tells
 * of it.
 */
#include "data/saving/UserDataMigrationService.h"

#include "engine/base/Log.h"

namespace Vasker::Data
{
UserDataMigrationService::UserDataMigrationService(IUserDataSerializationService& json)
    : _listening{json.OnDeserialized().Subscribe([this](const LoadedProgress& loaded) { Migrate(loaded); })}
{
}

void UserDataMigrationService::Migrate(const LoadedProgress& loaded)
{
    for (const auto& action : SetupMigrationActions())
    {
        // Wraps both calls, so an exception from CanMigrate does not stop the later actions
        // either.
        LogFailureOf([&] {
            if (action->CanMigrate(*loaded.Container, loaded.SourceType))
                action->Migrate(*loaded.Container, loaded.SourceType);
        });
    }
}
}
