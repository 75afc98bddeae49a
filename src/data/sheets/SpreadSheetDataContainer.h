/*
 * Holds a table's rows twice, as a map by ID and as a list in the map's order. Read and both ways
 * of inserting collect the new rows first and hand them to Replace, which refills the two
 * together. The optional map also records whether the table is loaded, so a table with no rows
 * counts as loaded and is not fetched again.
 */
#pragma once

#include "core/errors/Errors.h"
#include "data/sheets/SpreadSheetContainerInternalBase.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
/// A table of rows.
template <std::derived_from<ISheetData> T>
class SpreadSheetDataContainer final : public SpreadSheetContainerInternalBase, public ISheetDataProvider<T>
{
public:
    static std::shared_ptr<ISheetDataProviderInternal> Create() { return std::make_shared<SpreadSheetDataContainer>(); }

    const std::type_info& SheetDataType() const override { return typeid(T); }
    SheetContainerType ContainerType() const override { return &Create; }
    bool IsInitialized() const override { return _sheetData.has_value(); }

    const SheetRows<T>& SheetData() const override
    {
        EnsureInitialized();
        return *_sheetData;
    }

    const std::vector<SheetRow<T>>& Data() const override
    {
        EnsureInitialized();
        return _data;
    }

    void Read(const Json& file) override
    {
        // Gathered aside, so that a file which throws halfway leaves the present rows as they
        // were.
        SheetRows<T> rows;
        for (const auto& [id, row] : FromJson<File>(file).Rows)
        {
            if (row)
                rows.try_emplace(id, *row);
            else
                Log::Warning("[GoogleSheetsProvider] The row '{}' of {} is null, and is left out.", id, TypeName<T>());
        }
        Replace(std::move(rows));
    }

    // Goes through SheetData(), so writing a table that nobody has read yet loads it first.
    Json Write() const override { return Json{Json::Members{{RowsMember, ToJson(SheetData())}}}; }

    using SpreadSheetContainerInternalBase::InsertData;

    /// Rows without an ID are numbered from 0.
    void InsertData(const Values& insertData) override
    {
        SheetRows<T> rows;
        // Only rows without an ID advance this. A row without one, a row "a" and another without
        // one get the keys "0", "a" and "1". If the middle row had the ID "1" instead, the third
        // would clash with it and throw DuplicateKey.
        int rowsWithoutID = 0;
        for (const auto& value : insertData)
        {
            const SheetRow<T> row = std::dynamic_pointer_cast<const T>(value);
            if (!row)
                throw InvalidCast{fmt::format("Insert data is not a list of {}!", TypeName<T>())};

            const auto* identified = dynamic_cast<const ISheetDataID*>(row.get());
            const std::string key = identified ? identified->ID() : std::to_string(rowsWithoutID++);
            if (!rows.try_emplace(key, row).second)
                throw DuplicateKey{fmt::format("Two rows of {} have the ID '{}'.", TypeName<T>(), key)};
        }
        Replace(std::move(rows));
    }

private:
    // Shared by Write and File, so that Read finds the rows where Write has put them.
    static constexpr const char* RowsMember = "sheetData";

    struct File
    {
        void DeclareMembers(JsonMembers& members) { members.AddRequired(RowsMember, Rows); }

        // Optional, so that Read can tell a null row apart and drop it alone.
        OrderedMap<std::string, std::optional<SheetRow<T>>> Rows;
    };

    void TakeContentsOf(const ISheetDataContainer& other) override
    {
        Replace(static_cast<const SpreadSheetDataContainer&>(other).SheetData());
        Log::Info("[GoogleSheetsProvider] Insert data: {} count {}", TypeName<T>(), _data.size());
    }

    std::optional<Values> ValuesIf(ClassTest isWanted) const override
    {
        // Asks about a default-made T, so a table of an unwanted class is not loaded just to be
        // turned down. T must therefore be default constructible, and rows of a class derived from
        // T are judged as T.
        if (!isWanted(T{}))
            return std::nullopt;
        return Values{Data().begin(), Data().end()};
    }

    /// The map and the list stay the same objects, since readers may refer to them.
    void Replace(SheetRows<T> rows)
    {
        // Assigning to a filled optional assigns to the map inside it. Iterators into the list do
        // not survive the refill, so a table must not be replaced while someone loops over its
        // rows.
        _sheetData = std::move(rows);
        _data.clear();
        for (const auto& [id, row] : *_sheetData)
            _data.push_back(row);
    }

    std::optional<SheetRows<T>> _sheetData;
    std::vector<SheetRow<T>> _data;
};
}
