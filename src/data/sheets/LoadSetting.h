#pragma once

#include "data/Prelude.h"

#include <string>

namespace Vasker::Data
{
struct LoadSetting
{
    static LoadSetting CreateDefault(std::string profileName) { return {std::move(profileName), true}; }

    std::string ProfileName;

    /// Deserialize containers on first data request.
    bool LazyDeserialization = true;
};
}
