/*
 * Finds loaded assets by name and class. One name can lead to several assets of different classes,
 * and a lookup takes the newest that fits and is still alive. References that have become null are
 * skipped by lookups and removed when an asset is added under their name.
 */
#include "assets/provider/AssetsDatabase.h"

#include <algorithm>

namespace Vasker::Assets
{
Ref<Asset> AssetsDatabase::GetAssetOf(AssetClass wanted, std::string_view name)
{
    if (const Ref<Asset> asset = Find(wanted, name))
        return asset;

    // Tells an asset of another class from a missing one, so that the error names the real cause.
    if (HasAsset<Asset>(name))
    {
        LoggerExtension::LogError(_logger,
                                  fmt::format("Asset with name {} is not of type {}.", name, TypeName(wanted.Type)));
        return nullptr;
    }

    _assets.erase(std::string{name});
    LoggerExtension::LogError(_logger,
                              fmt::format("Asset with name {} not found. Need to preload assets first.", name));
    return nullptr;
}

bool AssetsDatabase::HasAssetOf(AssetClass wanted, std::string_view name) const
{
    return static_cast<bool>(Find(wanted, name));
}

bool AssetsDatabase::TryAddAsset(const Ref<Asset>& asset, std::string_view namePrefix)
{
    if (!asset)
    {
        LoggerExtension::LogError(_logger, "Asset is null.");
        return false;
    }

    // Lookups must use the whole key: prefix "ui/" and name "icon" are found as "ui/icon".
    const std::string key = std::string{namePrefix} + asset->Name();
    const Asset& added = *asset;
    std::vector<Ref<Asset>>& namesakes = _assets[key];
    std::erase_if(namesakes, [&](const Ref<Asset>& namesake) {
        const Asset* other = namesake.Get();
        // The exact class counts, so an asset of a derived class doesn't replace one of its base
        // class.
        return !other || typeid(*other) == typeid(added);
    });
    namesakes.push_back(asset);

    if (_settings.IsLogAssetLifeCycle)
        LoggerExtension::Log(_logger, fmt::format("[Add Asset] {}.", key));
    return true;
}

Ref<Asset> AssetsDatabase::Find(AssetClass wanted, std::string_view name) const
{
    const auto entry = _assets.find(name);
    if (entry == _assets.end())
        return nullptr;

    const std::vector<Ref<Asset>>& namesakes = entry->second;
    const auto latest = std::find_if(namesakes.rbegin(), namesakes.rend(),
                                     [&](const Ref<Asset>& asset) { return asset && wanted.Includes(*asset); });
    return latest != namesakes.rend() ? *latest : nullptr;
}
}
