#pragma once

#include "data/sheets/ISpreadSheetsDatabase.h"
#include "engine/catalogue/CatalogueIndex.h"

#include <map>

namespace Vasker::Audit
{
/// What the tables may count on in an episode's template.
struct EpisodeFacts
{
    /// The IDs of its goals, each once.
    std::vector<std::string> Goals;
    /// Every item to find, each copy that a producer gives included.
    int Finds = 0;
    /// Those that lie in the field by themselves.
    int SingleItems = 0;
    int Producers = 0;
};

struct TableFault
{
    /// The table's class, which is its file's name.
    std::string Table;
    std::string Row;
    std::string Problem;
};

/// Whatever a row names that isn't there: a template, a sprite, a row of another table, a goal. Also a price below 1,
/// and a lesson that is due where it has nothing to point at. `episodes` holds every episode's template by its name.
std::vector<TableFault> AuditTables(const Data::ISpreadSheetsDatabase& tables, const Engine::CatalogueIndex& index,
                                    const std::map<std::string, EpisodeFacts>& episodes);
}
