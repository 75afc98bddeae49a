/*
 * Takes content from an ID and key sets to loaded assets. The factory only builds a model, while
 * the service also checks its status and then loads it for an owner, remotely, locally or both.
 * The service holds the downloader and the provider by reference, so both must outlive it.
 */
#pragma once

#include "assets/content/ContentDownloader.h"

namespace Vasker::Assets
{
class AssetsHolder;
class IAssetsProvider;

struct ContentModelFactory
{
    /// Its status has not been checked yet.
    static std::shared_ptr<ContentModel> Create(ContentID id, std::vector<ContentKeys> keys)
    {
        return std::make_shared<ContentModel>(std::move(id), std::move(keys));
    }
};

/// What IAssetsProvider does with content models.
class IContentModelService
{
public:
    virtual ~IContentModelService() = default;

    virtual Task<std::shared_ptr<ContentModel>> CreateContentModel(ContentID id, std::vector<ContentKeys> keys) = 0;
    // The owner is only referenced and may be destroyed during a wait. The model is shared, so it
    // lives at least as long as the task.
    virtual Task<> LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> model,
                                    ContentLoadType contentLoadType, DownloadErrorCallback onError,
                                    CancellationToken token) = 0;
};

class ContentModelService final : public IContentModelService
{
public:
    ContentModelService(IContentDownloader& downloader, IAssetsProvider& assets)
        : _downloader{downloader}, _assets{assets}
    {
    }

    Task<std::shared_ptr<ContentModel>> CreateContentModel(ContentID id, std::vector<ContentKeys> keys) override;
    Task<> LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> model,
                            ContentLoadType contentLoadType, DownloadErrorCallback onError,
                            CancellationToken token) override;

private:
    // Besides updating Remote, it puts Local back to NotLoaded.
    Task<> UpdateLoadStatuses(std::shared_ptr<ContentModel> model);
    Task<> LoadRemote(std::shared_ptr<ContentModel> model, DownloadErrorCallback onError, CancellationToken token);
    // Throws for an unchecked model, and does nothing unless Remote is Loaded.
    Task<> LoadLocal(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> model, CancellationToken token);

    IContentDownloader& _downloader;
    IAssetsProvider& _assets;
};
}
