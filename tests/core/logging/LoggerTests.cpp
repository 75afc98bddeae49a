/*
 * Checks that a logger made for a category writes its lines under that category's name, at the
 * right level, until the application quits. Each test composes a project container from the
 * engine's bindings and the logger's, on a simulated device that keeps its files in a temporary
 * folder. Starting also clears away an old log file.
 */
#include "core/logging/LoggerInstaller.h"
#include "core/logging/RegisteredCategory.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/SceneContainers.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class Kitchen final : public ILoggerCategory
{
};

const RegisteredCategory<Kitchen> Registration;

// Asks whether the type can be named at all, so a category that is refused gives false here and
// not a compile error.
template <class Category>
concept Registrable = requires { typename RegisteredCategory<Category>; };

class IPantry : public ILoggerCategory
{
public:
    virtual ~IPantry() = default;
    virtual void Stock() = 0;
};

// Neither an interface nor an abstract class can have a logger of its own.
static_assert(Registrable<Kitchen> && !Registrable<IPantry>);

class LoggerTest : public testing::Test
{
protected:
    Container& Start()
    {
        return Compose(TheEngine.Scenes(), {.Project = [this](Container& project) {
                           InstallEngine(project, TheEngine);
                           LoggerInstaller::InstallBindings(project);
                       }});
    }

    // The order matters: the device needs the folder's path and the engine needs the device, and
    // they are destroyed in reverse.
    TemporaryFolder Folder;
    SimulatedDevice Device{{540, 960}, Folder.Path()};
    Vasker::Engine::Engine TheEngine{Device};
};

TEST_F(LoggerTest, WritesEachLevelUnderTheCategorysNameUntilThePlayerQuits)
{
    const auto& logger = Start().Resolve<Logger<Kitchen>>();
    LogCapture debug{LogLevel::Debug}, warnings{LogLevel::Warning}, errors{LogLevel::Error};

    // The braces must arrive as they are: taken for a format string, this text would be malformed.
    LoggerExtension::Log(logger, "{0} is no {placeholder");
    LoggerExtension::LogWarning(logger, "hot");
    LoggerExtension::LogError(logger, "burnt");
    EXPECT_THAT(debug.Take(), ElementsAre("[Kitchen] {0} is no {placeholder"));
    EXPECT_THAT(warnings.Take(), ElementsAre("[Kitchen] hot"));
    EXPECT_THAT(errors.Take(), ElementsAre("[Kitchen] burnt"));

    Device.RequestQuit();
    // The quit is only a request until a frame has handled it, and from then on the logger writes
    // nothing.
    TheEngine.RunFrame();
    LoggerExtension::Log(logger, "closed");
    EXPECT_THAT(debug.Take(), IsEmpty());
}

TEST_F(LoggerTest, AStaleLogFileIsGoneAfterTheStart)
{
    Folder.Write("log.txt", "old");
    Start();
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "log.txt"));
}
}
}
