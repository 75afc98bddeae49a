#pragma once

#include "assets/content/ContentEntity.h"
#include "engine/async/Task.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveDictionary.h"

namespace Vasker::Assets
{
class IAssetCatalogWrapper;

struct ContentChangeStatus
{
    Assets::ContentID ContentID;
    AssetLoadStatus::Status Status;
};

/// Keeps one remote status for each content ID that has been checked, for the whole run.
class IContentStatusProvider
{
public:
    using SharedStatus = std::shared_ptr<AssetLoadStatus>;

    virtual ~IContentStatusProvider() = default;

    virtual ReadOnlyReactiveDictionary<ContentID, SharedStatus> LoadStatuses() const = 0;

    /// Every change, and all the statuses again whenever an ID is added.
    virtual Observable<ContentChangeStatus> OnContentStatusChanged() const = 0;

    /// Throws for an ID that has never been checked.
    virtual SharedStatus GetLoadStatus(const ContentID& contentId) const = 0;

    /// Checks whether the bundles are on the device. A status that is being downloaded is left to its download.
    virtual Task<SharedStatus> UpdateLoadStatus(std::shared_ptr<IContentEntity> content, CancellationToken token) = 0;

    /// The same for all of those that are in the game.
    virtual Task<> UpdateLoadStatuses(std::vector<std::shared_ptr<IContentEntity>> content,
                                      CancellationToken token) = 0;
};

class ContentStatusProvider final : public IContentStatusProvider, public IContainerInitializable, public IDisposable
{
public:
    explicit ContentStatusProvider(IAssetCatalogWrapper& catalog) : _catalog{catalog} {}

    void Initialize() override;
    void Dispose() override;

    ReadOnlyReactiveDictionary<ContentID, SharedStatus> LoadStatuses() const override { return _loadStatuses; }
    Observable<ContentChangeStatus> OnContentStatusChanged() const override;
    SharedStatus GetLoadStatus(const ContentID& contentId) const override;
    Task<SharedStatus> UpdateLoadStatus(std::shared_ptr<IContentEntity> content, CancellationToken token) override;
    Task<> UpdateLoadStatuses(std::vector<std::shared_ptr<IContentEntity>> content, CancellationToken token) override;

private:
    void WatchStatuses();
    Task<std::vector<AssetLocation>> Locate(std::shared_ptr<IContentGroupEntity> group);
    bool IsDownloading(const ContentID& contentId) const;

    IAssetCatalogWrapper& _catalog;
    ReactiveDictionary<ContentID, SharedStatus> _loadStatuses;
    Subject<ContentChangeStatus> _onContentStatusChanged;
    Subscription _watchingCount;
    CompositeDisposable _watchingStatuses;
};
}
