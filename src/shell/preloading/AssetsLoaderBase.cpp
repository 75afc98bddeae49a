/*
 * Gathers load requests from a list of containers and preloads them in one call, with this object
 * as the holder. The constructor adds the container for the label, so a derived class that adds
 * none still loads what is under it.
 */
#include "shell/preloading/AssetsLoaderBase.h"

namespace Vasker::Shell
{
void AssetsLoaderBase::MultipleAssetsLoadRequestsContainer::AddLoadRequests(
    std::vector<LoadRequest>& loadRequests) const
{
    // A request names one type, so each label gives four; an asset of another type is not asked
    // for.
    for (const AssetType type : {AssetType::AudioClip, AssetType::SceneObject, AssetType::Sprite, AssetType::DataAsset})
        loadRequests.push_back(LoadRequest::CreateMultiple({_label}, type, {}, MergeMode::Intersection));
}

AssetsLoaderBase::AssetsLoaderBase(std::string label, Container& container, IAssetsProvider& assets)
    : Services{container}, Provider{assets}, _label{std::move(label)}
{
    AddAssetsLoadRequestsContainer(std::make_unique<MultipleAssetsLoadRequestsContainer>(_label));
}

Task<> AssetsLoaderBase::PreloadAllAssets(CancellationToken token)
{
    std::vector<LoadRequest> requests;
    for (const auto& container : _requestContainers)
        container->AddLoadRequests(requests);
    co_await Provider.PreloadAssetsAsync(*this, std::move(requests), token);
}

void AssetsLoaderBase::AddAssetsLoadRequestsContainer(std::unique_ptr<IAssetsLoadRequestsContainer> requests)
{
    _requestContainers.push_back(std::move(requests));
}
}
