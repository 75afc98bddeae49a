#pragma once

#include "data/sheets/ISheetDataContainer.h"

namespace Vasker::Data
{
/// The text of a table's file, and what it is to become.
struct SerializedSheetDataContainer
{
    /// Absent when the file is missing.
    std::optional<std::string> Content;
    const std::type_info& SheetDataType;
    SheetContainerType ContainerType;
};

/// The format of a profile's files.
class ISerializationStrategy
{
public:
    using Reader = std::function<SerializedSheetDataContainer()>;

    virtual ~ISerializationStrategy() = default;

    virtual SerializedSheetDataContainer SerializeObject(const ISheetDataContainer& container) const = 0;

    /// A text that is missing or can't be read is logged, and gives null.
    virtual std::shared_ptr<ISheetDataProviderInternal> DeserializeObject(
        const SerializedSheetDataContainer& serialized) const = 0;

    virtual std::string GetFileExtension() const = 0;

    /// An empty container that calls `reader` when it is read. It may outlive the strategy.
    virtual std::shared_ptr<ISheetDataProviderInternal> DeserializeObjectLazy(SheetContainerType containerType,
                                                                              Reader reader) const = 0;
};

class JsonSerializationStrategy final : public ISerializationStrategy
{
public:
    SerializedSheetDataContainer SerializeObject(const ISheetDataContainer& container) const override;
    std::shared_ptr<ISheetDataProviderInternal> DeserializeObject(
        const SerializedSheetDataContainer& serialized) const override;
    std::string GetFileExtension() const override { return ".json"; }
    std::shared_ptr<ISheetDataProviderInternal> DeserializeObjectLazy(SheetContainerType containerType,
                                                                      Reader reader) const override;
};
}
