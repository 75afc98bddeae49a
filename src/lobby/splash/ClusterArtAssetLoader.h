/*
 * Names the splash's prefabs and holds them while they are needed. Preload asks the policy first,
 * then has the provider load them with the loader as their holder, and ReleaseAll gives back what
 * is held under that same identity. The launcher calls it once the splash has ended.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "lobby/ports/FeatureAssetLoaders.h"
#include "lobby/splash/ClusterArtMomentPolicy.h"

namespace Vasker::Lobby
{
/// The names of the splash's templates.
class IClusterArtAssetAddresses
{
public:
    virtual ~IClusterArtAssetAddresses() = default;

    virtual std::string RootPrefabAddress() const = 0;
    virtual std::string GetConcreteClusterPrefabAddress(int number) const = 0;
};

class ClusterArtAssetAddresses final : public IClusterArtAssetAddresses
{
public:
    // Must keep its placeholder for the chapter's number, or the chapters would all share one
    // address.
    static constexpr std::string_view PrefabNamePlaceholder = "Splash_Screens_Chapter_{0}";

    std::string RootPrefabAddress() const override { return "ClusterArtRoot"; }
    std::string GetConcreteClusterPrefabAddress(int number) const override;
};

// Adds no methods: it gives the splash's own loader a type that the launcher can ask for.
class IClusterArtAssetLoader : public IGameSceneFeatureAssetLoader
{
};

/// Loads a chapter's splash only while it is due.
class ClusterArtAssetLoader final : public IClusterArtAssetLoader, public IAssetsHolder
{
public:
    ClusterArtAssetLoader(IAssetsProvider& assets, const IClusterArtAssetAddresses& addresses,
                          const IClusterArtMomentPolicy& policy);

    Task<> Preload(SharedEpisodeSettings episodeSettings) override;
    void ReleaseAll() override { _assets.ReleaseAll(*this); }

private:
    IAssetsProvider& _assets;
    const IClusterArtAssetAddresses& _addresses;
    const IClusterArtMomentPolicy& _policy;
};
}
