#pragma once

#include "data/sheets/OrderedSheetDataCollection.h"
#include "data/sheets/SheetType.h"
#include "data/sheets/SpreadSheetConfigContainer.h"
#include "data/sheets/SpreadSheetDataContainer.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
namespace Detail
{
template <class T>
struct SheetClasses
{
    using Table = SpreadSheetDataContainer<T>;
    using Provider = ISheetDataProvider<T>;
};

template <std::derived_from<ISheetConfig> T>
struct SheetClasses<T>
{
    using Table = SpreadSheetConfigContainer<T>;
    using Provider = ISheetConfigProvider<T>;
};
}

/// Makes a table of a row class or an ISheetConfig. It stands in the class's own source file, with the name and the
/// module by which the profile list knows it:
///
///     const RegisteredSheet<ItemData> Registration{"HiddenObjectGame.GameCoreData.ItemData", "Vasker.Data",
///                                                  {.SheetName = "Items"}};
///
/// Once the profile lists it, services can ask for its ISheetDataProvider and, if the rows are ISheetDataOrdered, for
/// its IOrderedSheetDataCollection.
template <class T>
class RegisteredSheet final : public SheetType
{
public:
    template <std::same_as<SpreadSheetAttribute>... Further>
    RegisteredSheet(std::string fullName, std::string module, SpreadSheetAttribute sheet, Further... further)
        : SheetType{typeid(T), std::move(fullName), std::move(module), {std::move(sheet), std::move(further)...}}
    {
    }

    SheetContainerType ContainerType() const override { return &Table::Create; }
    bool IsInstance(const ISheetValue& value) const override { return dynamic_cast<const T*>(&value) != nullptr; }

    void BindProvider(Container& container, std::shared_ptr<ISheetDataContainer> table) const override
    {
        container.BindInstance<Table, Provider, ISheetDataContainer, ISheetDataProviderInternal>(
            std::dynamic_pointer_cast<Table>(table));
    }

    void BindMissingProvider(Container& container, std::string cause) const override
    {
        container.BindFactory<Provider>(
            [cause](Container&) -> std::shared_ptr<Provider> { throw SheetNotLoaded{typeid(T), cause}; });
    }

    void BindOrderedCollection(Container& container) const override
    {
        if constexpr (std::derived_from<T, ISheetDataOrdered>)
            container.Bind<OrderedSheetDataCollection<T>, IOrderedSheetDataCollection<T>>();
    }

private:
    using Table = Detail::SheetClasses<T>::Table;
    using Provider = Detail::SheetClasses<T>::Provider;
};
}
