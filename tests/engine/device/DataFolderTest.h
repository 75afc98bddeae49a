#pragma once

#include "engine/base/Log.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vasker::Engine
{
/// Runs of the game, one after another, on one data folder.
class DataFolderTest : public testing::Test
{
protected:
    SimulatedDevice& Start()
    {
        Stop();
        return _device.emplace(Vector2Int{540, 960}, Folder.Path());
    }

    void Stop() { _device.reset(); }

    /// The errors logged since the last call.
    int NewErrors()
    {
        const int before = std::exchange(_errorCount, Log::ErrorCount());
        return _errorCount - before;
    }

    void TearDown() override
    {
        Stop();
        EXPECT_EQ(NewErrors(), 0);
    }

    TemporaryFolder Folder;

private:
    std::optional<SimulatedDevice> _device;
    int _errorCount = Log::ErrorCount();
};
}
