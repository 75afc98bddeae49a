/*
 * Reads a profile's files as resources, by cutting the file path down to a resource name and
 * passing that to the lookup the caller supplies.
 */
#include "data/sheets/ReadWriteStrategy.h"

#include "data/sheets/KnownType.h"
#include "engine/async/Waits.h"

namespace Vasker::Data
{
namespace
{
// Profile lists refer to the class by this name and module, so changing either would leave
// existing lists naming an unknown class.
const auto Registration = StrategyType<IReadWriteStrategy>::For<ResourcesReadWriteStrategy>(
    "Vasker.GoogleSheets.ReadWriteStrategies.ResourcesReadWriteStrategy", "Vasker.Data");

constexpr std::string_view ResourcesFolder = "Resources/";

void PathValidate(const std::string& path)
{
    if (path.find(ResourcesFolder) == std::string::npos)
        throw std::invalid_argument{"Path " + path +
                                    " is doesn't contains Resources folder. Cant use ResourcesReadWriteStrategy"};
}

std::string GetReadResourcePath(const std::string& path)
{
    PathValidate(path);
    // "Assets/Resources/Profiles/Main.json" becomes "Profiles/Main.json" here, and the next line
    // drops the extension.
    const std::string file = path.substr(path.find(ResourcesFolder) + ResourcesFolder.size());
    return file.substr(0, file.rfind('.'));
}
}

std::optional<std::string> ResourcesReadWriteStrategy::Read(const TextResources& resources,
                                                            const std::string& path) const
{
    return resources(GetReadResourcePath(path));
}

Task<std::optional<std::string>> ResourcesReadWriteStrategy::ReadAsync(TextResources resources, std::string path) const
{
    // Converted before the wait, so the name is ready when the coroutine resumes. The parameters
    // are taken by value because the caller's own may be gone by then.
    const std::string name = GetReadResourcePath(path);
    co_await NextFrame();
    co_return resources(name);
}

std::string ResourcesReadWriteStrategy::RemoveFileNameWithExtension(const std::string& path)
{
    // A path without a slash comes back whole, as rfind then gives npos.
    return path.substr(0, path.rfind('/'));
}
}
