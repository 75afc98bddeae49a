/*
 * Turns a profile's name into a database: it finds the profile, has the serializer build the
 * tables, and registers the result with SpreadSheetsProvider. Each way of loading ends with that
 * registration, so the newest database replaces the one before. The registration does not own it,
 * so the caller must keep the returned pointer.
 */
#include "data/sheets/SpreadSheetsDatabaseProvider.h"

#include "data/sheets/ProfileSerializeModelProvider.h"
#include "data/sheets/SpreadSheetsProvider.h"

namespace Vasker::Data
{
SpreadSheetsDatabaseProvider::SpreadSheetsDatabaseProvider(const TextResources& resources)
    : _serializer{std::make_unique<GoogleSheetsSerializer>(resources)},
      _profiles{std::make_unique<ProfileSerializeModelProvider>(resources)}
{
}

// Defaulted here because the header only forward declares the profile provider, and a unique_ptr
// needs the complete class to delete it.
SpreadSheetsDatabaseProvider::~SpreadSheetsDatabaseProvider() = default;

std::shared_ptr<ISpreadSheetsDatabase> SpreadSheetsDatabaseProvider::Load(const LoadSetting& setting) const
{
    const auto profile = _profiles->GetProfileSerializeModel(setting.ProfileName);
    const auto database =
        setting.LazyDeserialization ? _serializer->DeserializeLazy(profile) : _serializer->Deserialize(profile);
    SpreadSheetsProvider::Initialize(database);
    return database;
}

std::shared_ptr<ISpreadSheetsDatabase> SpreadSheetsDatabaseProvider::Load(const std::string& profileName) const
{
    return Load({.ProfileName = profileName, .LazyDeserialization = false});
}

Task<std::shared_ptr<ISpreadSheetsDatabase>> SpreadSheetsDatabaseProvider::LoadAsync(std::string profileName) const
{
    // The coroutine keeps its own copy of the name but only a pointer to this object. Registration
    // waits for the result, so the former database stays current until then.
    const auto database = co_await _serializer->DeserializeAsync(_profiles->GetProfileSerializeModel(profileName));
    SpreadSheetsProvider::Initialize(database);
    co_return database;
}
}
