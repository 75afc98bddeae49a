/*
 * Turns tables into JSON text and back, either at once or through a container that fetches its
 * text later.
 */
#include "data/sheets/SerializationStrategy.h"

#include "data/sheets/KnownType.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace Vasker::Data
{
namespace
{
const auto Registration = StrategyType<ISerializationStrategy>::For<JsonSerializationStrategy>(
    "Vasker.GoogleSheets.SerializationStrategies.JsonSerializationStrategy", "Vasker.Data");
}

SerializedSheetDataContainer JsonSerializationStrategy::SerializeObject(const ISheetDataContainer& container) const
{
    return {container.Write().Text(), container.SheetDataType(), container.ContainerType()};
}

std::shared_ptr<ISheetDataProviderInternal> JsonSerializationStrategy::DeserializeObject(
    const SerializedSheetDataContainer& serialized) const
{
    try
    {
        // Thrown to the handler below, so a missing file is logged and gives null just as
        // malformed JSON does.
        if (!serialized.Content)
            throw JsonError{"the file is missing"};
        const auto container = serialized.ContainerType();
        container->Read(Json::Parse(*serialized.Content));
        return container;
    }
    catch (const JsonError& failure)
    {
        // Only a JsonError ends here; other exceptions pass on to the caller.
        Log::Error("[GoogleSheetsProvider] Can't deserialize sheet data container! {}: {}",
                   TypeName(serialized.SheetDataType), failure.what());
        return nullptr;
    }
}

std::shared_ptr<ISheetDataProviderInternal> JsonSerializationStrategy::DeserializeObjectLazy(
    SheetContainerType containerType, Reader reader) const
{
    const auto container = containerType();
    // Capturing `*this` copies the strategy into the function, where a captured pointer would
    // dangle once the strategy is gone. `reader` is called inside it, so no text is fetched while
    // the container is being set up.
    container->SetupMainInitFunc([*this, reader = std::move(reader)] { return DeserializeObject(reader()); });
    return container;
}
}
