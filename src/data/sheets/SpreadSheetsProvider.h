#pragma once

#include "data/sheets/ISpreadSheetsDatabase.h"

namespace Vasker::Data
{
/// The database that was loaded last, for a row that refers to another table and has no services to ask.
class SpreadSheetsProvider
{
public:
    /// Does not keep it alive, since it must go before the engine whose resources it reads.
    static void Initialize(const std::shared_ptr<const ISpreadSheetsDatabase>& database);

    // As the database's. They throw when there is none.

    template <class T>
    static SheetRow<T> GetValue(const std::string& id)
    {
        return Database()->GetValue<T>(id);
    }

    template <class T>
    static auto GetValues(std::vector<std::string> ids)
    {
        return Database()->GetValues<T>(std::move(ids));
    }

private:
    static std::shared_ptr<const ISpreadSheetsDatabase> Database();
};
}
