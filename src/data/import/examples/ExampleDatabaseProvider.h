#pragma once

#include "data/import/examples/ExampleData.h"
#include "data/sheets/TextResources.h"

namespace Vasker::Data
{
class ISpreadSheetsDatabase;
}

namespace Vasker::Data::Examples
{
/// Shows how tables are read without a container: it loads the whole profile "ExampleProfile", and keeps it.
class ExampleDatabaseProvider
{
public:
    explicit ExampleDatabaseProvider(const TextResources& resources);

    const ISheetDataProvider<ExampleData>& Table() const { return _table; }

private:
    std::shared_ptr<const ISpreadSheetsDatabase> _database;
    const ISheetDataProvider<ExampleData>& _table;
};
}
