/*
 * Registers the example class before loading, so that the profile can name it.
 */
#include "data/import/examples/ExampleDatabaseProvider.h"

#include "data/sheets/SpreadSheetsDatabaseProvider.h"

namespace Vasker::Data::Examples
{
namespace
{
std::shared_ptr<const ISpreadSheetsDatabase> LoadProfile(const TextResources& resources)
{
    ExampleData::Register();
    return SpreadSheetsDatabaseProvider{resources}.Load("ExampleProfile");
}
}

// The table is a reference obtained from the database, so _database must stay declared before
// _table.
ExampleDatabaseProvider::ExampleDatabaseProvider(const TextResources& resources)
    : _database{LoadProfile(resources)}, _table{_database->GetProvider<ExampleData>()}
{
}
}
