/*
 * Turns a cell into text: a string unchanged, null as nothing, others through their JSON text.
 */
#include "data/import/Cell.h"

namespace Vasker::Data
{
std::string TextOf(const Cell& cell)
{
    if (const auto* text = cell.As<std::string>())
        return *text;
    return cell.IsNull() ? "" : cell.Text();
}
}
