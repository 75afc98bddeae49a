#pragma once

#include "assets/catalogue/AssetCatalogError.h"
#include "engine/reactive/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace Vasker::Assets
{
class IAssetsStatus
{
public:
    enum class Status
    {
        NotLoaded = 0,
        Loading = 1,
        Loaded = 2
    };

    virtual ~IAssetsStatus() = default;

    virtual ReadOnlyReactiveProperty<Status> LoadStatus() const = 0;
    virtual ReadOnlyReactiveProperty<float> Progress() const = 0;
};

class AssetLoadStatus final : public IAssetsStatus
{
public:
    static constexpr std::int64_t UnknownSize = -1;

    /// It starts as Loaded when there is nothing to download.
    AssetLoadStatus(std::int64_t downloadSize, std::string errorMessage);

    ReadOnlyReactiveProperty<Status> LoadStatus() const override { return _loadStatus; }
    ReadOnlyReactiveProperty<float> Progress() const override { return _progress; }
    Observable<AssetCatalogErrorType> OnError() const { return _onError.AsObservable(); }

    /// NotLoaded also sets the progress to 0, and Loaded to 1.
    void SetStatus(Status status);
    void SetProgress(float progress) { _progress.Set(progress); }
    void OnErrorInvoke(AssetCatalogErrorType errorType) { _onError.OnNext(errorType); }

    /// Whole millions of bytes. A tie goes to the even number.
    float DownloadSizeMegabytes() const;

    /// The bytes that were missing at the check, or UnknownSize if that did not succeed.
    std::int64_t DownloadSize;

    /// Why the check did not succeed.
    std::string ErrorMessage;

private:
    ReactiveProperty<Status> _loadStatus;
    ReactiveProperty<float> _progress;
    Subject<AssetCatalogErrorType> _onError;
};
}
