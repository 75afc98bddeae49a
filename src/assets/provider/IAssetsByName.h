#pragma once

#include "assets/Prelude.h"
#include "engine/base/Asset.h"

#include <typeinfo>

namespace Vasker::Assets
{
/// A class of asset, as a value.
struct AssetClass
{
    template <std::derived_from<Asset> T>
    static AssetClass Of()
    {
        return {typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    }

    const std::type_info& Type;
    bool (*Includes)(const Asset&);
};

/// Finds loaded assets by their own names, not by the address or label that loaded them. It never loads. Where assets
/// of several kinds share a name, it finds the latest to be added of the class asked for.
class IAssetsByName
{
public:
    virtual ~IAssetsByName() = default;

    /// Logs an error and is empty when there is none.
    template <std::derived_from<Asset> T = Asset>
    Ref<T> GetAsset(std::string_view name)
    {
        return GetAssetOf(AssetClass::Of<T>(), name).template As<T>();
    }

    /// Whether GetAsset would succeed.
    template <std::derived_from<Asset> T>
    bool HasAsset(std::string_view name) const
    {
        return HasAssetOf(AssetClass::Of<T>(), name);
    }

    virtual Ref<Asset> GetAssetOf(AssetClass wanted, std::string_view name) = 0;
    virtual bool HasAssetOf(AssetClass wanted, std::string_view name) const = 0;
};
}
