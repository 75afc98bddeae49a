#pragma once

#include "data/Prelude.h"

#include <string>

namespace Vasker::Data
{
struct LoadSetting
{
    static LoadSetting CreateDefault(std::string profileName) { return {std::move(profileName), true}; }

    std::string ProfileName;

    /// Each table is read when it is first asked for, not while the profile loads.
    bool LazyDeserialization = true;
};
}
