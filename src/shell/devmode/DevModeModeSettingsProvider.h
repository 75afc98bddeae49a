/*
 * Keeps the developer settings in memory, with one interface for reading them and another for
 * changing them. Developer mode itself comes from the marker asset, and the other settings are
 * plain fields that start at the defaults below.
 */
#pragma once

#include "episode/ports/IDevModeSettings.h"
#include "shell/devmode/DevModeMarkerSO.h"

namespace Vasker::Shell
{
/* The writing side is separate, so code that takes only IDevModeSettings cannot change anything. */
class IDevModeSettingsApplier
{
public:
    virtual ~IDevModeSettingsApplier() = default;

    virtual void SetWithFreeBoosters(bool isOn) = 0;
    virtual void SetLongTap(float seconds) = 0;
    virtual void SetUnlockAllSeasons(bool isOn) = 0;
    virtual void SetFadeHudDuration(float seconds) = 0;
    virtual void SetNoAds(bool isOn) = 0;
    virtual void SetAllProductsToConsumable(bool isOn) = 0;
    virtual void SetUseLocalDeviceTime(bool isOn) = 0;
};

class DevModeModeSettingsProvider final : public IDevModeSettings, public IDevModeSettingsApplier
{
public:
    explicit DevModeModeSettingsProvider(const DevModeMarkerSOProvider& marker) : _marker{marker} {}

    /* Asks the marker each time instead of keeping a copy, so a change to the asset shows at once.
       The applier has no setter for it. */
    bool IsDevMode() const override { return _marker.DevModeMarkerSO().IsDevMode; }
    bool WithFreeBoosters() const override { return _withFreeBoosters; }
    float LongTap() const override { return _longTap; }
    float FadeHudDuration() const override { return _fadeHudDuration; }
    bool UnlockAllSeasons() const override { return _unlockAllSeasons; }
    bool NoAds() const override { return _noAds; }
    bool AllProductsToConsumable() const override { return _allProductsToConsumable; }
    bool UseLocalDeviceTime() const override { return _useLocalDeviceTime; }

    void SetWithFreeBoosters(bool isOn) override { _withFreeBoosters = isOn; }
    /* Setters only store the value and notify no one. Code that copied the old value keeps it
       until it asks again. */
    void SetLongTap(float seconds) override { _longTap = seconds; }
    void SetUnlockAllSeasons(bool isOn) override { _unlockAllSeasons = isOn; }
    void SetFadeHudDuration(float seconds) override { _fadeHudDuration = seconds; }
    void SetNoAds(bool isOn) override { _noAds = isOn; }
    void SetAllProductsToConsumable(bool isOn) override { _allProductsToConsumable = isOn; }
    void SetUseLocalDeviceTime(bool isOn) override { _useLocalDeviceTime = isOn; }

private:
    /* Held by reference, so the marker's provider must outlive this object. */
    const DevModeMarkerSOProvider& _marker;
    bool _withFreeBoosters = false;
    /* In seconds, like the fade below. These are the values that the developer's fields show
       before anything is typed. */
    float _longTap = 0.5f;
    float _fadeHudDuration = 0.25f;
    bool _unlockAllSeasons = false;
    bool _noAds = false;
    bool _allProductsToConsumable = false;
    bool _useLocalDeviceTime = false;
};
}
