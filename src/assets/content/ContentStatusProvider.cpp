/*
 * Asks the catalogue whether content is on the device and keeps the answer as one shared status
 * for each ID. A check first finds a group's locations, then asks about them, and at last stores
 * the result and hands the shared status to the group. Changes are published only after
 * Initialize, which follows the number of IDs and renews the subscriptions to the statuses with
 * it.
 */
#include "assets/content/ContentStatusProvider.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "core/errors/Errors.h"
#include "engine/async/WhenAll.h"

namespace Vasker::Assets
{
namespace
{
using SharedStatus = IContentStatusProvider::SharedStatus;
using Status = AssetLoadStatus::Status;
}

void ContentStatusProvider::Initialize()
{
    _watchingCount = _loadStatuses.Count().Subscribe([this] { WatchStatuses(); });
}

void ContentStatusProvider::Dispose()
{
    _watchingCount.Dispose();
    _watchingStatuses.Dispose();
}

Observable<ContentChangeStatus> ContentStatusProvider::OnContentStatusChanged() const
{
    return _onContentStatusChanged.AsObservable();
}

SharedStatus ContentStatusProvider::GetLoadStatus(const ContentID& contentId) const
{
    if (!_loadStatuses.Entries().contains(contentId))
        throw KeyNotFound{"The status of the content \"" + contentId.ID + "\" has not been checked"};
    return _loadStatuses.Entries().at(contentId);
}

Task<SharedStatus> ContentStatusProvider::UpdateLoadStatus(std::shared_ptr<IContentEntity> content,
                                                           CancellationToken token)
{
    const ContentID id = content->ContentID();
    // Null for a plain entity, which is checked by its keys and gets nothing written back.
    const auto group = std::dynamic_pointer_cast<IContentGroupEntity>(content);
    // If that download ends during the check, the check's answer may be the older of the two.
    const bool wasDownloading = IsDownloading(id);

    std::vector<AssetLocation> locations;
    if (group)
        locations = co_await Locate(group);
    const SharedStatus checked =
        co_await (group ? _catalog.IsAssetsLoaded(locations, token) : _catalog.IsAssetsLoaded(content->Keys(), token));

    // The first check's object becomes the shared one. Later checks only copy their value into it,
    // so that everybody who holds the pointer keeps following the ID. If two first checks overlap,
    // the later one finds the entry and adds no second object.
    if (!_loadStatuses.Entries().contains(id))
        _loadStatuses.Set(id, checked);
    else if (!wasDownloading && !IsDownloading(id))
        GetLoadStatus(id)->SetStatus(checked->LoadStatus().Value());

    // Both after the last wait, so that no group is left with locations and without a status.
    if (group)
    {
        group->SetResourceLocations(std::move(locations));
        // The stored object, not the one just checked, which may be a different one that no
        // download updates.
        group->SetLoadStatus(GetLoadStatus(id));
    }
    co_return GetLoadStatus(id);
}

Task<> ContentStatusProvider::UpdateLoadStatuses(std::vector<std::shared_ptr<IContentEntity>> content,
                                                 CancellationToken token)
{
    std::vector<Task<SharedStatus>> checks;
    for (const std::shared_ptr<IContentEntity>& entity : content)
    {
        if (entity->InGame())
            checks.push_back(UpdateLoadStatus(entity, token));
    }
    co_await WhenAll(std::move(checks));
}

void ContentStatusProvider::WatchStatuses()
{
    // Without this, the older statuses would be watched twice after a new ID and each change
    // published twice.
    _watchingStatuses.Clear();
    for (const auto& [id, shared] : _loadStatuses.Entries())
    {
        const auto publish = [this, id](Status status) { _onContentStatusChanged.OnNext({id, status}); };
        shared->LoadStatus().Subscribe(publish).AddTo(_watchingStatuses);
    }
}

Task<std::vector<AssetLocation>> ContentStatusProvider::Locate(std::shared_ptr<IContentGroupEntity> group)
{
    std::vector<AssetLocation> all;
    // The loop keeps a view of the group's sets across its waits, so no set may be added or
    // removed meanwhile. Sets with 2 and 3 locations give a list of 5, even if they share one.
    for (ContentKeys& set : group->ContentKeys())
    {
        // A lookup takes no time and gets no token: a cancelled one would leave a group with nothing to download.
        set.ResourceLocations = co_await _catalog.LoadResourceLocations(set.Keys, {}, set.MergeMode, {});
        all.insert(all.end(), set.ResourceLocations->begin(), set.ResourceLocations->end());
    }
    co_return all;
}

bool ContentStatusProvider::IsDownloading(const ContentID& contentId) const
{
    // An unknown ID counts as not downloading. It is tested first because GetLoadStatus would
    // throw for it.
    return _loadStatuses.Entries().contains(contentId) &&
           GetLoadStatus(contentId)->LoadStatus().Value() == Status::Loading;
}
}
