/*
 * Cleans the folder paths in a profile's settings and logs the settings that are missing. The path
 * functions are static and need no profile; the checks use its name in their messages and leave
 * the choice of a fallback to the caller.
 */
#include "data/import/SpreadSheetsSerializerUtils.h"

#include "core/errors/Errors.h"
#include "engine/base/Log.h"

namespace Vasker::Data
{
namespace
{
/// One at each end, at most.
std::string WithoutOuterSlashes(std::string_view path)
{
    // After this the path may be empty, as for "/", and the second test is then simply false.
    if (path.starts_with('/') || path.starts_with('\\'))
        path.remove_prefix(1);
    if (path.ends_with('/') || path.ends_with('\\'))
        path.remove_suffix(1);
    return std::string{path};
}
}

std::string SpreadSheetsSerializerUtils::FixResourcesPath(std::string_view path)
{
    constexpr std::string_view folder = "Resources";
    const std::size_t start = path.find(folder);
    if (start == std::string_view::npos)
        throw ArgumentError{"path", fmt::format("'{}' does not contain \"{}\".", path, folder)};

    // Keeps what lies between the first "Resources" and the next, if there is one:
    // "Assets/Resources/A/Resources/B" leaves "/A/" and gives "A".
    const std::string_view rest = path.substr(start + folder.size());
    return WithoutOuterSlashes(rest.substr(0, rest.find(folder)));
}

std::string SpreadSheetsSerializerUtils::FixCatalogPath(std::string_view path)
{
    return path.empty() ? "" : "Assets/" + WithoutOuterSlashes(path);
}

bool SpreadSheetsSerializerUtils::RuleTypeEmpty(std::string_view setting) const
{
    if (setting.empty())
        Log::Error("SerializationRule for {} doesn't exist.", _profile);
    return setting.empty();
}

void SpreadSheetsSerializerUtils::TypeError(const KnownType* type) const
{
    if (!type)
        Log::Error("SerializationRuleType of {} profile doesn't exist. Serialize with JsonSerializationRule", _profile);
}
}
