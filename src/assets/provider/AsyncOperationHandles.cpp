/*
 * Passes a finished load on to two databases: the operation itself to the one of owners, its
 * assets to the one of names.
 */
#include "assets/provider/AsyncOperationHandles.h"

#include "assets/provider/AssetsDatabase.h"
#include "assets/provider/AssetsHolderDatabase.h"
#include "engine/render/Sprite.h"

namespace Vasker::Assets
{
template <class Result>
void AsyncOperationHandleWrapper<Result>::LinkHandlesToAssetHolder(IAssetsHolder& assetsHolder,
                                                                   IAssetsHolderDatabase& holders) const
{
    holders.AddAsyncOperationToAssetsHolder(assetsHolder, _handle);
}

template <class Result>
void AsyncOperationHandleWrapper<Result>::AddToDatabase(IAssetsDatabase& assets) const
{
    if constexpr (std::same_as<Result, Ref<Asset>>)
    {
        assets.TryAddAsset(_handle.Result(), _prefix);
    }
    else
    {
        for (const auto& asset : _handle.Result())
            assets.TryAddAsset(asset, _prefix);
    }
}

// The members are defined here and not in the header, so a further Result type needs its own line,
// or it will not link.
template class AsyncOperationHandleWrapper<Ref<Asset>>;
template class AsyncOperationHandleWrapper<std::vector<Ref<Asset>>>;
template class AsyncOperationHandleWrapper<std::vector<Ref<Sprite>>>;

void AsyncOperationHandles::Add(std::unique_ptr<IAsyncOperationHandleWrapper> wrapper)
{
    // A null in the list would make IsSuccess true for a load that gave nothing.
    if (wrapper)
        Wrappers.push_back(std::move(wrapper));
}
}
