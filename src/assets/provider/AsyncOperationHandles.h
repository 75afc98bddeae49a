#pragma once

#include "assets/Prelude.h"
#include "engine/base/Asset.h"
#include "engine/catalogue/Operation.h"

namespace Vasker::Engine
{
class Sprite;
}

namespace Vasker::Assets
{
class IAssetsDatabase;
class IAssetsHolder;
class IAssetsHolderDatabase;

/// A finished load that has produced assets. They go with it unless it has been linked to an owner.
class IAsyncOperationHandleWrapper
{
public:
    virtual ~IAsyncOperationHandleWrapper() = default;

    virtual void LinkHandlesToAssetHolder(IAssetsHolder& assetsHolder, IAssetsHolderDatabase& holders) const = 0;
    virtual void AddToDatabase(IAssetsDatabase& assets) const = 0;
};

/// A load whose result is an asset or a list of assets.
template <class Result>
class AsyncOperationHandleWrapper final : public IAsyncOperationHandleWrapper
{
public:
    /// `prefix` goes before the name of each asset.
    explicit AsyncOperationHandleWrapper(Operation<Result> handle, std::string prefix = {})
        : _handle{std::move(handle)}, _prefix{std::move(prefix)}
    {
    }

    void LinkHandlesToAssetHolder(IAssetsHolder& assetsHolder, IAssetsHolderDatabase& holders) const override;
    void AddToDatabase(IAssetsDatabase& assets) const override;

private:
    Operation<Result> _handle;
    std::string _prefix;
};

using AsyncOperationHandleWrapperObject = AsyncOperationHandleWrapper<Ref<Asset>>;
using AsyncOperationHandleWrapperObjectList = AsyncOperationHandleWrapper<std::vector<Ref<Asset>>>;
using SpriteSheetAsyncOperationHandle = AsyncOperationHandleWrapper<std::vector<Ref<Sprite>>>;

/// What one preload has produced.
struct AsyncOperationHandles
{
    bool IsSuccess() const { return !Wrappers.empty(); }

    /// Skips a load that has produced nothing.
    void Add(std::unique_ptr<IAsyncOperationHandleWrapper> wrapper);

    std::vector<std::unique_ptr<IAsyncOperationHandleWrapper>> Wrappers;
};
}
