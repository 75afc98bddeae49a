#pragma once

#include "data/saving/UserDataSerializationService.h"

namespace Vasker::Data
{
/// Brings a document of an older version of the game up to date, before any feature sees it.
class IMigrationAction
{
public:
    virtual ~IMigrationAction() = default;

    virtual bool CanMigrate(IDataContainersProvider& root, ProgressSourceType sourceType) = 0;
    virtual void Migrate(IDataContainersProvider& root, ProgressSourceType sourceType) = 0;
};

class IMigratable
{
public:
    virtual ~IMigratable() = default;

    virtual void Migrate() = 0;
};

template <class T>
class IProgressMigratable
{
public:
    virtual ~IProgressMigratable() = default;

    virtual void Parse(const T& data) = 0;
};

/// Runs the migrations on every document that is loaded. One that fails is logged, and the next runs.
class UserDataMigrationService : public IDisposable
{
public:
    explicit UserDataMigrationService(IUserDataSerializationService& json);

    void Dispose() override { _listening.Dispose(); }

private:
    /// In the order they run. The game has needed none so far.
    virtual std::vector<std::shared_ptr<IMigrationAction>> SetupMigrationActions() { return {}; }

    void Migrate(const LoadedProgress& loaded);

    Subscription _listening;
};
}
