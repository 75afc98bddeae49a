#pragma once

#include "assets/content/ContentStatusProvider.h"

namespace Vasker::Assets
{
struct ContentLoadingProcess
{
    Assets::ContentID ContentID;
    float Progress = 0;
};

class IContentDownloader
{
public:
    virtual ~IContentDownloader() = default;

    /// Comes in every frame of every download.
    virtual Observable<ContentLoadingProcess> LoadingProcess() const = 0;
    virtual Observable<ContentChangeStatus> OnContentStatusChanged() const = 0;
    virtual IContentStatusProvider& StatusProvider() const = 0;

    /// Brings the bundles of content whose status has been checked on to the device. It is done at once if they are
    /// there, or if somebody else is already downloading them.
    virtual Task<> LoadContentAssets(std::shared_ptr<IContentEntity> content, CancellationToken token,
                                     DownloadErrorCallback onError) = 0;
};

class ContentDownloader final : public IContentDownloader
{
public:
    ContentDownloader(IContentStatusProvider& statusProvider, IAssetCatalogWrapper& catalog)
        : _statusProvider{statusProvider}, _catalog{catalog}
    {
    }

    Observable<ContentLoadingProcess> LoadingProcess() const override { return _loadingProcess.AsObservable(); }
    Observable<ContentChangeStatus> OnContentStatusChanged() const override;
    IContentStatusProvider& StatusProvider() const override { return _statusProvider; }
    Task<> LoadContentAssets(std::shared_ptr<IContentEntity> content, CancellationToken token,
                             DownloadErrorCallback onError) override;

private:
    Task<std::shared_ptr<AssetLoadStatus>> Download(const std::shared_ptr<IContentEntity>& content,
                                                    CancellationToken token, DownloadErrorCallback onError);

    IContentStatusProvider& _statusProvider;
    IAssetCatalogWrapper& _catalog;
    Subject<ContentLoadingProcess> _loadingProcess;
};
}
