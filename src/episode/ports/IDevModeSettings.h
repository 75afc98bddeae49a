#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The developer's switches.
class IDevModeSettings
{
public:
    virtual ~IDevModeSettings() = default;

    virtual bool IsDevMode() const = 0;

    /// Boosters are unlimited.
    virtual bool WithFreeBoosters() const = 0;
};
}
