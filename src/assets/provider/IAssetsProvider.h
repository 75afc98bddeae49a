#pragma once

#include "assets/catalogue/AssetCatalogError.h"
#include "assets/content/ContentKeys.h"
#include "assets/provider/AssetsHolder.h"
#include "assets/provider/IAssetsByName.h"
#include "assets/provider/LoadRequest.h"
#include "engine/async/Task.h"

namespace Vasker::Assets
{
/// Loads assets for owners. Anybody may then take them by name, until the last of their owners has been released:
///
///     co_await PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge("fox_ui", AssetType::Sprite));
///     icon->SetSprite(_assets.GetAsset<Sprite>("fox_ui"));
///     _assets.ReleaseAll(*this);
///
/// Content that is missing or fails to load is logged, and neither that nor a cancellation is thrown.
class IAssetsProvider : public IAssetsByName
{
public:
    /// Each sheet is one load, all the sprites are another, and all the rest a third. True when any of them has
    /// produced assets, which all appear together at the end. After a cancellation, or when the owner has been
    /// destroyed meanwhile, nothing is kept.
    virtual Task<bool> PreloadAssetsAsync(IAssetsHolder& assetsHolder, std::vector<LoadRequest> requests,
                                          CancellationToken token = {}) = 0;

    /// Blocks. It takes a single request, and loads one asset or one sheet.
    virtual bool LoadAsset(IAssetsHolder& assetsHolder, const LoadRequest& request) = 0;

    /// The owner may load again afterwards, and still gets what a running preload brings.
    virtual void ReleaseAll(IAssetsHolder& assetsHolder) = 0;
    virtual void ReleaseAll() = 0;

    /// Gives the model once it is known whether its bundles are on the device.
    virtual Task<std::shared_ptr<ContentModel>> CreateContentModel(ContentID id, std::vector<ContentKeys> keys) = 0;

    /// The outcome is in the model's statuses.
    virtual Task<> LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> contentModel,
                                    ContentLoadType contentLoadType, DownloadErrorCallback onError = {},
                                    CancellationToken token = {}) = 0;
};
}
