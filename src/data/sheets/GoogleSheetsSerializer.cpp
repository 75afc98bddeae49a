/*
 * Builds a database from the tables a profile lists, in the profile's order. The profile's
 * strategies do the work: one reads the text of each file and the other turns it into a container.
 * The eager loads throw at the first table that gives no container, whereas the lazy one leaves
 * reading and parsing to the containers.
 */
#include "data/sheets/GoogleSheetsSerializer.h"

#include "data/sheets/ProfileSerializeModel.h"
#include "data/sheets/SpreadSheetsDatabase.h"
#include "engine/async/WhenAll.h"

namespace Vasker::Data
{
namespace
{
SerializedSheetDataContainer Wrap(const ContainerSerializeModel& table, std::optional<std::string> text)
{
    // An empty optional is passed on as it is, so the serialization strategy decides what a file
    // without text means.
    return {std::move(text), table.Sheet().Info(), table.ContainerType()};
}

SerializedSheetDataContainer ReadFile(const TextResources& resources, const ProfileSerializeModel& profile,
                                      const ContainerSerializeModel& table)
{
    return Wrap(table, profile.ReadWriteStrategy().Read(resources, profile.GetFilePath(table.FileName())));
}

std::shared_ptr<ISheetDataProviderInternal> Parse(const ProfileSerializeModel& profile,
                                                  const SerializedSheetDataContainer& serialized)
{
    if (auto container = profile.SerializationStrategy().DeserializeObject(serialized))
        return container;
    throw SheetNotLoaded{serialized.SheetDataType};
}
}

Task<IGoogleSheetsSerializer::Database> GoogleSheetsSerializer::DeserializeAsync(Profile profile) const
{
    // A copy, because the profile may be edited during the wait.
    const std::vector<ContainerSerializeModel> tables = profile->ContainerSerializeModels();

    std::vector<Task<std::optional<std::string>>> reads;
    for (const ContainerSerializeModel& table : tables)
        reads.push_back(profile->ReadWriteStrategy().ReadAsync(_resources, profile->GetFilePath(table.FileName())));
    std::vector<std::optional<std::string>> texts = co_await WhenAll(std::move(reads));

    const auto database = std::make_shared<SpreadSheetsDatabase>(profile);
    // Texts are matched to tables by position, so reads must hold one entry per table in the same
    // order: texts[1] is parsed as tables[1].
    for (std::size_t index = 0; index < tables.size(); ++index)
        database->AddContainer(Parse(*profile, Wrap(tables[index], std::move(texts[index]))));
    co_return database;
}

IGoogleSheetsSerializer::Database GoogleSheetsSerializer::Deserialize(Profile profile) const
{
    const auto database = std::make_shared<SpreadSheetsDatabase>(profile);
    // Each file is read and parsed before the next is opened, so a failure leaves the later ones
    // unread.
    for (const ContainerSerializeModel& table : profile->ContainerSerializeModels())
        database->AddContainer(Parse(*profile, ReadFile(_resources, *profile, table)));
    return database;
}

IGoogleSheetsSerializer::Database GoogleSheetsSerializer::DeserializeLazy(Profile profile) const
{
    const auto database = std::make_shared<SpreadSheetsDatabase>(profile);
    for (const ContainerSerializeModel& table : profile->ContainerSerializeModels())
    {
        // The reader may run long after this call, so it owns copies of the resources and the
        // table entry and shares the profile. It needs neither the serializer nor the loop
        // variable.
        const auto reader = [resources = _resources, profile, table] { return ReadFile(resources, *profile, table); };
        // The container class is looked up now, so an entry that names no registered table throws
        // KeyNotFound here and not at the first read.
        database->AddContainer(profile->SerializationStrategy().DeserializeObjectLazy(table.ContainerType(), reader));
    }
    return database;
}
}
