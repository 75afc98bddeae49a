#pragma once

#include "data/sheets/ISheetDataProvider.h"

#include <functional>
#include <optional>

namespace Vasker::Engine
{
class Json;
}

namespace Vasker::Data
{
class ISheetDataProviderInternal;

/// A container class, as the function that makes an empty one.
using SheetContainerType = std::shared_ptr<ISheetDataProviderInternal> (*)();

/// Holds one table.
class ISheetDataContainer
{
public:
    virtual ~ISheetDataContainer() = default;

    virtual const std::type_info& SheetDataType() const = 0;
    virtual SheetContainerType ContainerType() const = 0;

    /// What the table's file holds.
    virtual Json Write() const = 0;
};

/// The loader's side of a container.
class ISheetDataProviderInternal : public ISheetDataContainer
{
public:
    using Values = std::vector<std::shared_ptr<const ISheetValue>>;

    /// Gives null when it fails.
    using InitFunc = std::function<std::shared_ptr<const ISheetDataContainer>()>;

    /// Replaces the contents by those of a table's file. Throws JsonError, and then changes nothing.
    virtual void Read(const Json& file) = 0;

    /// Takes the contents of another container of the same class. Any other, or null, is logged and gives false.
    virtual bool InsertData(const ISheetDataContainer* insertContainer) = 0;

    /// Replaces the contents. Throws for values that don't fit, and then changes nothing.
    virtual void InsertData(const Values& insertData) = 0;

    /// Where the first read gets the contents from.
    virtual void SetupMainInitFunc(InitFunc function) = 0;

    /// Contents that take the place of those: at the first read, or at once if that is past.
    virtual void SetupExternalInitFunc(InitFunc function) = 0;

    /// The contents, if they are of that class or interface. A table of another is not loaded for this.
    template <class T>
    std::optional<std::vector<std::shared_ptr<const T>>> TryGetData() const
    {
        const std::optional<Values> values =
            ValuesIf([](const ISheetValue& sample) { return dynamic_cast<const T*>(&sample) != nullptr; });
        if (!values)
            return std::nullopt;

        std::vector<std::shared_ptr<const T>> data;
        for (const auto& value : *values)
            data.push_back(std::dynamic_pointer_cast<const T>(value));
        return data;
    }

protected:
    using ClassTest = bool (*)(const ISheetValue& sample);

    virtual std::optional<Values> ValuesIf(ClassTest isWanted) const = 0;
};
}
