#pragma once

#include "assets/Prelude.h"
#include "engine/reactive/Subject.h"

#include <string>

namespace Vasker::Assets
{
/// Streams of the names of bundles.
class IAssetBundleEvents
{
public:
    virtual ~IAssetBundleEvents() = default;

    virtual Observable<std::string> OnAssetBundleStartLoading() const = 0;
    virtual Observable<std::string> OnAssetBundleLoaded() const = 0;
    virtual Observable<std::string> OnAssetBundleStartUnloading() const = 0;
    virtual Observable<std::string> OnAssetBundleUnloaded() const = 0;
};

class AssetBundleEventsMock final : public IAssetBundleEvents
{
public:
    Observable<std::string> OnAssetBundleStartLoading() const override { return _silence.AsObservable(); }
    Observable<std::string> OnAssetBundleLoaded() const override { return _silence.AsObservable(); }
    Observable<std::string> OnAssetBundleStartUnloading() const override { return _silence.AsObservable(); }
    Observable<std::string> OnAssetBundleUnloaded() const override { return _silence.AsObservable(); }

private:
    Subject<std::string> _silence;
};

/// Only IsLogAssetLifeCycle has an effect.
struct AssetsManagementSettings
{
    std::shared_ptr<IAssetBundleEvents> AssetBundleEvents = std::make_shared<AssetBundleEventsMock>();
    int DelayFrameBeforeReleaseAssetBundles = 0;

    /// Writes a debug line for each asset and handle that is added, and for each owner that is released.
    bool IsLogAssetLifeCycle = false;
    int DelayFrameBeforeAssetsStartRelease = 0;
};
}
