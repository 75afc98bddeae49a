/*
 * Downloads the bundles of one content entity and records the outcome in the status kept for its
 * ContentID. LoadContentAssets takes that status from NotLoaded to Loading and on to the outcome,
 * while Download picks the catalogue call and sends the progress to the group, if there is one,
 * and to _loadingProcess.
 */
#include "assets/content/ContentDownloader.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "engine/base/ScopeExit.h"

namespace Vasker::Assets
{
Observable<ContentChangeStatus> ContentDownloader::OnContentStatusChanged() const
{
    return _statusProvider.OnContentStatusChanged();
}

Task<> ContentDownloader::LoadContentAssets(std::shared_ptr<IContentEntity> content, CancellationToken token,
                                            DownloadErrorCallback onError)
{
    using enum AssetLoadStatus::Status;
    const std::shared_ptr<AssetLoadStatus> shared = _statusProvider.GetLoadStatus(content->ContentID());
    // A download under way bars a second one, and loaded content needs none.
    if (shared->LoadStatus().Value() != NotLoaded)
        co_return;

    // However this ends, because a status left at Loading would bar every later download.
    AssetLoadStatus::Status outcome = NotLoaded;
    const ScopeExit settle{[&] { shared->SetStatus(outcome); }};

    shared->SetStatus(Loading);
    // The catalogue gives a status of its own, of which only the final state is carried over. If
    // this throws, outcome is still NotLoaded.
    outcome = (co_await Download(content, std::move(token), std::move(onError)))->LoadStatus().Value();
}

Task<std::shared_ptr<AssetLoadStatus>> ContentDownloader::Download(const std::shared_ptr<IContentEntity>& content,
                                                                   CancellationToken token,
                                                                   DownloadErrorCallback onError)
{
    const auto group = std::dynamic_pointer_cast<IContentGroupEntity>(content);
    // Holds the group and the id by value, because this function returns the task without awaiting
    // it.
    const auto report = [this, group, id = content->ContentID()](float progress) {
        if (group)
            group->SetProgress(progress);
        _loadingProcess.OnNext({id, progress});
    };

    if (group)
        return _catalog.LoadAndCacheBundles(group->ResourceLocations().value(), report, token, std::move(onError));
    return _catalog.LoadAndCacheBundles(content->Keys(), MergeMode::Intersection, report, token, std::move(onError));
}
}
