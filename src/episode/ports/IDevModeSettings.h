#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The developer's switches. None is saved.
class IDevModeSettings
{
public:
    virtual ~IDevModeSettings() = default;

    virtual bool IsDevMode() const = 0;

    /// Boosters are unlimited.
    virtual bool WithFreeBoosters() const = 0;

    // In seconds. The developer's panel shows them, and nothing else goes by them.
    virtual float LongTap() const = 0;
    virtual float FadeHudDuration() const = 0;

    // Nothing goes by these.
    virtual bool UnlockAllSeasons() const = 0;
    virtual bool NoAds() const = 0;
    virtual bool AllProductsToConsumable() const = 0;
    virtual bool UseLocalDeviceTime() const = 0;
};
}
