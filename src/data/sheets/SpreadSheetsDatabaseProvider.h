#pragma once

#include "data/sheets/GoogleSheetsSerializer.h"
#include "data/sheets/ISpreadSheetsDatabase.h"
#include "data/sheets/LoadSetting.h"

namespace Vasker::Data
{
class IProfileSerializeModelProvider;

/// Loads a profile's tables by its name, and leaves each database with SpreadSheetsProvider. A database may outlive it.
class SpreadSheetsDatabaseProvider
{
public:
    /// Reads the profile list.
    explicit SpreadSheetsDatabaseProvider(const TextResources& resources);
    ~SpreadSheetsDatabaseProvider();

    std::shared_ptr<ISpreadSheetsDatabase> Load(const LoadSetting& setting) const;

    // Neither is lazy.
    std::shared_ptr<ISpreadSheetsDatabase> Load(const std::string& profileName) const;
    Task<std::shared_ptr<ISpreadSheetsDatabase>> LoadAsync(std::string profileName) const;

private:
    std::unique_ptr<IGoogleSheetsSerializer> _serializer;
    std::unique_ptr<IProfileSerializeModelProvider> _profiles;
};
}
