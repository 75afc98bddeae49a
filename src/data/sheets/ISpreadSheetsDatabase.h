#pragma once

#include "data/sheets/ISheetDataContainer.h"
#include "data/sheets/SheetDataProviderExtensions.h"

#include <ranges>

namespace Vasker::Data
{
/// The tables of one profile. Asking for one that it does not hold is an ArgumentError.
class ISpreadSheetsDatabase
{
public:
    virtual ~ISpreadSheetsDatabase() = default;

    /// In the order of the profile.
    virtual const std::vector<std::shared_ptr<ISheetDataProviderInternal>>& Containers() const = 0;

    /// Null when it holds no table of that class.
    virtual ISheetDataProviderInternal* FindContainer(const std::type_info& sheetDataType) const = 0;

    template <std::derived_from<ISheetData> T>
    const ISheetDataProvider<T>& GetProvider() const
    {
        return dynamic_cast<const ISheetDataProvider<T>&>(GetContainer(typeid(T)));
    }

    template <std::derived_from<ISheetConfig> T>
    const ISheetConfigProvider<T>& GetConfigProvider() const
    {
        return dynamic_cast<const ISheetConfigProvider<T>&>(GetContainer(typeid(T)));
    }

    template <class T>
    const std::vector<SheetRow<T>>& GetSpreadSheetData() const
    {
        return GetProvider<T>().Data();
    }

    template <class T>
    const SheetRows<T>& GetSpreadSheetDataID() const
    {
        return GetProvider<T>().SheetData();
    }

    template <class T>
    SheetRow<T> GetValue(const std::string& id) const
    {
        return SheetDataProviderExtensions::GetValue(GetProvider<T>(), id);
    }

    /// A range of rows, each looked up when it is reached. It must not outlive the database.
    template <class T>
    auto GetValues(std::vector<std::string> ids) const
    {
        return std::move(ids) | std::views::transform([this](const std::string& id) { return GetValue<T>(id); });
    }

    /// Whatever is of that class or interface, table by table.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetDataOfType() const
    {
        std::vector<std::shared_ptr<const T>> all;
        for (const auto& container : Containers())
        {
            if (const auto data = container->TryGetData<T>())
                all.insert(all.end(), data->begin(), data->end());
        }
        return all;
    }

    /// The table of the same class, if there is one, takes the contents of `container`.
    virtual void RewriteContainerData(const ISheetDataContainer& container) = 0;

    // The table takes its contents from the text of a file: when it is first read, or at once if that is past.
    virtual void RewriteContainerDataLazy(const std::type_info& sheetDataType, std::string json) = 0;
    virtual void RewriteContainerDataLazy(ISheetDataProviderInternal& sheetDataContainer, std::string json) = 0;

private:
    const ISheetDataContainer& GetContainer(const std::type_info& sheetDataType) const
    {
        if (const ISheetDataContainer* container = FindContainer(sheetDataType))
            return *container;
        throw ArgumentError{"T", "The profile does not list the table " + TypeName(sheetDataType) + "."};
    }
};
}
