/*
 * Keeps the loaded tables, one for each row class, and replaces their data now or on a later read.
 * Tables are looked up by a linear search over their row classes. Data for a class that the
 * database does not hold is dropped without a word. The lazy way wraps the JSON in a function and
 * gives it to the table as its external source.
 */
#include "data/sheets/SpreadSheetsDatabase.h"

#include "data/sheets/ProfileSerializeModel.h"

#include <algorithm>

namespace Vasker::Data
{
SpreadSheetsDatabase::SpreadSheetsDatabase(std::shared_ptr<const ProfileSerializeModel> profile)
    : _profile{std::move(profile)}
{
}

void SpreadSheetsDatabase::AddContainer(std::shared_ptr<ISheetDataProviderInternal> container)
{
    if (!FindContainer(container->SheetDataType()))
        _containers.push_back(std::move(container));
}

ISheetDataProviderInternal* SpreadSheetsDatabase::FindContainer(const std::type_info& sheetDataType) const
{
    const auto found = std::ranges::find(_containers, sheetDataType, &ISheetDataContainer::SheetDataType);
    return found != _containers.end() ? found->get() : nullptr;
}

void SpreadSheetsDatabase::RewriteContainerData(const ISheetDataContainer& container)
{
    if (ISheetDataProviderInternal* held = FindContainer(container.SheetDataType()))
        held->InsertData(&container);
}

void SpreadSheetsDatabase::RewriteContainerDataLazy(const std::type_info& sheetDataType, std::string json)
{
    if (ISheetDataProviderInternal* held = FindContainer(sheetDataType))
        RewriteContainerDataLazy(*held, std::move(json));
}

void SpreadSheetsDatabase::RewriteContainerDataLazy(ISheetDataProviderInternal& sheetDataContainer, std::string json)
{
    const SerializedSheetDataContainer serialized{std::move(json), sheetDataContainer.SheetDataType(),
                                                  sheetDataContainer.ContainerType()};
    // The function owns copies of the text and of the profile pointer and does not capture the
    // database, so it can still run after the database is gone. A table that is already loaded
    // calls it right here, so the work is put off only for an unread one.
    sheetDataContainer.SetupExternalInitFunc(
        [profile = _profile, serialized] { return profile->SerializationStrategy().DeserializeObject(serialized); });
}
}
