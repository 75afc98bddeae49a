/*
 * Remembers the last database by a weak pointer, so Database throws both before the first load and
 * after the owners have released it.
 */
#include "data/sheets/SpreadSheetsProvider.h"

namespace Vasker::Data
{
namespace
{
std::weak_ptr<const ISpreadSheetsDatabase> LastLoaded;
}

void SpreadSheetsProvider::Initialize(const std::shared_ptr<const ISpreadSheetsDatabase>& database)
{
    LastLoaded = database;
}

std::shared_ptr<const ISpreadSheetsDatabase> SpreadSheetsProvider::Database()
{
    if (auto database = LastLoaded.lock())
        return database;
    throw std::logic_error{"No tables are loaded"};
}
}
