#pragma once

#include <map>
#include <string>

namespace Vasker::Pack
{
/// A zip archive that stores these members, by name, as they are. The same members always give the same bytes.
std::string ZipArchive(const std::map<std::string, std::string>& members);
}
