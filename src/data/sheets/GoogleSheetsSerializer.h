#pragma once

#include "data/sheets/TextResources.h"
#include "engine/async/Task.h"

#include <memory>

namespace Vasker::Data
{
class ISpreadSheetsDatabase;
class ProfileSerializeModel;

/// Loads the tables of a profile.
class IGoogleSheetsSerializer
{
public:
    using Profile = std::shared_ptr<const ProfileSerializeModel>;
    using Database = std::shared_ptr<ISpreadSheetsDatabase>;

    virtual ~IGoogleSheetsSerializer() = default;

    // Both throw SheetNotLoaded for the first table that can't be parsed.
    virtual Task<Database> DeserializeAsync(Profile profile) const = 0;
    virtual Database Deserialize(Profile profile) const = 0;

    /// Reads no file: each table does so when it is first read.
    virtual Database DeserializeLazy(Profile profile) const = 0;
};

class GoogleSheetsSerializer final : public IGoogleSheetsSerializer
{
public:
    explicit GoogleSheetsSerializer(TextResources resources) : _resources{std::move(resources)} {}

    Task<Database> DeserializeAsync(Profile profile) const override;
    Database Deserialize(Profile profile) const override;
    Database DeserializeLazy(Profile profile) const override;

private:
    TextResources _resources;
};
}
