#pragma once

#include "assets/provider/AssetsManagementCategory.h"
#include "assets/provider/AssetsManagementSettings.h"
#include "assets/provider/IAssetsByName.h"
#include "engine/di/Lifecycle.h"

#include <map>

namespace Vasker::Assets
{
/// Knows the loaded assets, and keeps none of them loaded.
class IAssetsDatabase : public IAssetsByName, public IDisposable
{
public:
    /// It replaces an asset of the same class and name.
    virtual bool TryAddAsset(const Ref<Asset>& asset, std::string_view namePrefix) = 0;
};

class AssetsDatabase final : public IAssetsDatabase
{
public:
    AssetsDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings)
        : _logger{logger}, _settings{settings}
    {
    }

    Ref<Asset> GetAssetOf(AssetClass wanted, std::string_view name) override;
    bool HasAssetOf(AssetClass wanted, std::string_view name) const override;
    bool TryAddAsset(const Ref<Asset>& asset, std::string_view namePrefix) override;
    void Dispose() override { _assets.clear(); }

private:
    Ref<Asset> Find(AssetClass wanted, std::string_view name) const;

    const AssetsLogger& _logger;
    const AssetsManagementSettings& _settings;

    /// Oldest first. A template and its sprite often have one name.
    std::map<std::string, std::vector<Ref<Asset>>, std::less<>> _assets;
};
}
