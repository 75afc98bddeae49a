/*
 * Collects the handles loaded for each owner and releases them together, on request or when the
 * owner is destroyed. An owner's first handle creates its holding and registers the callback for
 * its destruction. A release also sets the owner's models to NotLoaded locally.
 */
#include "assets/provider/AssetsHolderDatabase.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "assets/content/ContentModel.h"
#include "engine/base/FullTypeName.h"

namespace Vasker::Assets
{
void AssetsHolderDatabase::AddAsyncOperationToAssetsHolder(IAssetsHolder& assetsHolder, OperationHandle handle)
{
    const auto [entry, isNew] = _holdings.try_emplace(&assetsHolder);
    Holding& holding = entry->second;
    if (isNew)
    {
        holding.HolderName = FullTypeName(typeid(assetsHolder));
        holding.ReleaseWhenGone =
            assetsHolder.HolderGone().Register([this, &assetsHolder] { ReleaseAllAsyncOperations(assetsHolder); });
    }
    holding.Handles.push_back(handle);

    if (_settings.IsLogAssetLifeCycle)
        LoggerExtension::Log(_logger, fmt::format("[Add] {0} to ({1}).", handle.DebugName(), holding.HolderName));
}

void AssetsHolderDatabase::ReleaseAllAsyncOperations(IAssetsHolder& assetsHolder)
{
    // Handles go first, so that a subscriber that loads again starts a new holding and doesn't
    // lose it to this release.
    ReleaseHandles(assetsHolder);

    if (const auto* modelsHolder = dynamic_cast<const AssetsHolder*>(&assetsHolder))
    {
        // Copied, because a subscriber may load more or destroy the owner.
        for (const std::shared_ptr<ContentModel>& model : std::vector{modelsHolder->ContentModels})
            model->Local.SetStatus(AssetLoadStatus::Status::NotLoaded);
    }
}

void AssetsHolderDatabase::ReleaseAllAsyncOperations()
{
    // Begins anew each time, because a release removes its entry and subscribers may change the
    // map.
    while (!_holdings.empty())
        ReleaseAllAsyncOperations(*_holdings.begin()->first);
}

void AssetsHolderDatabase::ReleaseHandles(IAssetsHolder& assetsHolder)
{
    const auto entry = _holdings.find(&assetsHolder);
    if (entry == _holdings.end())
        return;

    const Holding holding = std::move(entry->second);
    // Erased before the first handle is released, so that a nested call for this owner returns
    // early and releases nothing twice.
    _holdings.erase(&assetsHolder);
    for (const OperationHandle& handle : holding.Handles)
        _catalog.Release(handle);

    if (_settings.IsLogAssetLifeCycle)
        LoggerExtension::Log(_logger, fmt::format("[Release] All assets from ({0}).", holding.HolderName));
}
}
