#pragma once

#include "engine/device/storage/TemporaryFolder.h"

#include <vector>

namespace Vasker::Pack
{
/// A temporary folder in which the sound programs run.
class Studio : public Engine::TemporaryFolder
{
public:
    /// Runs a program, without a shell and without the user's environment, and gives all that it printed.
    /// Throws when it is missing or fails.
    std::string Run(std::vector<std::string> command) const;

    /// A file that a program was to write. Throws when it has not.
    std::string Product(const std::string& name) const;
};
}
