/*
 * Creates content models and takes them through two stages: the downloader brings the bundles,
 * then the provider loads the assets for an owner. A status check must come first, because it
 * fills in the Remote status and the locations that the local stage reads. During that stage Local
 * goes to Loading, and then to Loaded or back to NotLoaded.
 */
#include "assets/content/ContentModelService.h"

#include "assets/provider/IAssetsProvider.h"
#include "core/errors/Errors.h"
#include "engine/base/ScopeExit.h"

#include <algorithm>

namespace Vasker::Assets
{
namespace
{
using Status = AssetLoadStatus::Status;

AssetType TypeOf(AssetKind kind)
{
    switch (kind)
    {
    case AssetKind::Sprite:
        return AssetType::Sprite;
    case AssetKind::Template:
        return AssetType::SceneObject;
    case AssetKind::AudioClip:
        return AssetType::AudioClip;
    case AssetKind::Data:
        return AssetType::DataAsset;
    case AssetKind::Text:
        return AssetType::TextAsset;
    default:
        return AssetType::Object;
    }
}

// The model must have been checked, since value() throws for a set without locations. Each
// location becomes a request with a progress sink of its own: sets with 2 and 3 locations give 5
// requests.
std::vector<LoadRequest> CreateLoadRequests(ContentModel& model)
{
    std::vector<LoadRequest> requests;
    for (const ContentKeys& set : model.Keys)
    {
        for (const AssetLocation& location : set.ResourceLocations.value())
        {
            requests.emplace_back(location.PrimaryKey,
                                  set.IsSpriteSheet ? AssetType::SpriteSheet : TypeOf(location.Kind),
                                  model.LocalCompositeProgress.CreateProgress());
        }
    }
    return requests;
}

void SetLocalOutcome(ContentModel& model, bool isLoaded)
{
    model.Local.SetStatus(isLoaded ? Status::Loaded : Status::NotLoaded);
    // A successful load keeps the progress it has reached.
    if (!isLoaded)
        model.LocalCompositeProgress.Reset();
}

std::shared_ptr<IContentEntity> AsEntity(std::shared_ptr<ContentModel> model)
{
    return std::make_shared<ContentModelContentGroupEntityDecorator>(std::move(model));
}
}

Task<std::shared_ptr<ContentModel>> ContentModelService::CreateContentModel(ContentID id, std::vector<ContentKeys> keys)
{
    const std::shared_ptr<ContentModel> model = ContentModelFactory::Create(std::move(id), std::move(keys));
    co_await UpdateLoadStatuses(model);
    co_return model;
}

Task<> ContentModelService::LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> model,
                                             ContentLoadType contentLoadType, DownloadErrorCallback onError,
                                             CancellationToken token)
{
    // Done before the first wait, so that a release of the owner finds the model even while it is
    // loading. A repeated load adds no second entry.
    if (!std::ranges::count(assetsHolder.ContentModels, model))
        assetsHolder.ContentModels.push_back(model);

    using enum ContentLoadType;
    if (contentLoadType != Remote && contentLoadType != Local && contentLoadType != General)
        throw ArgumentOutOfRange{"contentLoadType", static_cast<int>(contentLoadType)};

    // Fetched before the remote stage, because the owner may be destroyed during it and must not
    // be touched afterwards.
    const CancellationToken holderGone = assetsHolder.HolderGone();
    if (contentLoadType != Local)
        co_await LoadRemote(model, std::move(onError), token);
    if (contentLoadType != Remote && !holderGone.IsCancellationRequested())
        co_await LoadLocal(assetsHolder, model, token);
}

Task<> ContentModelService::UpdateLoadStatuses(std::shared_ptr<ContentModel> model)
{
    const auto remote = co_await _downloader.StatusProvider().UpdateLoadStatus(AsEntity(model), {});
    // Both branches leave Local as NotLoaded, whatever it was before. The second also resets the
    // local progress.
    if (remote->LoadStatus().Value() == Status::NotLoaded)
        model->Local.SetStatus(Status::NotLoaded);
    else
        SetLocalOutcome(*model, false);
}

Task<> ContentModelService::LoadRemote(std::shared_ptr<ContentModel> model, DownloadErrorCallback onError,
                                       CancellationToken token)
{
    // Read before the check, which gives the model its locations and would turn the answer to
    // true.
    const bool wasChecked = model->IsStatusUpdated();
    if (!wasChecked)
        co_await UpdateLoadStatuses(model);
    co_await _downloader.LoadContentAssets(AsEntity(model), token, wasChecked ? std::move(onError) : nullptr);
}

Task<> ContentModelService::LoadLocal(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> model,
                                      CancellationToken token)
{
    // This is also where General ends when the remote stage did not bring the bundles. Local is
    // left as it was.
    if (model->CheckedRemote().LoadStatus().Value() != Status::Loaded)
        co_return;

    bool isLoaded = false;
    // Runs on every way out, an exception from the preload included, so that Local can't stay at
    // Loading.
    const ScopeExit settle{[&] { SetLocalOutcome(*model, isLoaded); }};

    // A subscriber to the status may destroy the owner.
    const CancellationToken holderGone = assetsHolder.HolderGone();
    model->Local.SetStatus(Status::Loading);
    if (!holderGone.IsCancellationRequested())
        isLoaded = co_await _assets.PreloadAssetsAsync(assetsHolder, CreateLoadRequests(*model), token);
}
}
