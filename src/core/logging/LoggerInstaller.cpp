#include "core/logging/LoggerInstaller.h"

#include "core/logging/RegisteredCategory.h"
#include "engine/device/Device.h"

#include <filesystem>

namespace Vasker::Core
{
namespace
{
/// The game writes no log file, so one that lies in the data folder is stale.
class LoggerFileCleanUp final : public IContainerInitializable
{
public:
    explicit LoggerFileCleanUp(const IDevice& device)
        : _path{device.DataFolderPath().empty() ? "" : device.DataFolderPath() + "/log.txt"}
    {
    }

    void Initialize() override
    {
        std::error_code failure;
        if (!std::filesystem::is_regular_file(_path, failure))
            return;
        if (std::filesystem::remove(_path, failure); failure)
            Log::Warning("Can't delete {}: {}", _path, failure.message());
    }

private:
    std::string _path;
};
}

void LoggerInstaller::InstallBindings(Container& container)
{
    container.Bind<LoggerFileCleanUp>();
    container.Bind<LoggerFactoryDecorator, ILoggerFactoryDecorator>();
    for (const auto& [category, createBinder] : Implementations<ILoggerBinder>::All())
        createBinder()->BindLogger(container);
}
}
