#pragma once

#include "data/seasons/SeasonDataProvider.h"
#include "engine/di/Container.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "lobby/splash/ClusterArtAssetLoader.h"

namespace Vasker::Engine
{
class SceneManager;
}

namespace Vasker::Lobby
{
/// The root of the splash. The veil is a direct child, drawn over the others.
class ClusterArtViewRoot final : public Component
{
public:
    Ref<Node> ArtPoint;
    Ref<Label> ChapterInfoText;
    Ref<Image> DarkerImage;

private:
    void DeclareFields(FieldList& fields) override;
};

/// One splash, which is on the screen for as long as this exists.
class ClusterArtPresenter
{
public:
    /// Both give null when the splash's root has not been loaded.
    class Factory
    {
    public:
        Factory(Container& container, SceneManager& scenes, IAssetsProvider& assets,
                const IClusterArtAssetAddresses& addresses, const ISeasonDataProvider& seasons);

        std::unique_ptr<ClusterArtPresenter> Create(SheetRow<ISeasonData> seasonData) const;
        std::unique_ptr<ClusterArtPresenter> Create(const IEpisodeSettings& episodeSettings) const;

    private:
        Container& _container;
        SceneManager& _scenes;
        IAssetsProvider& _assets;
        const IClusterArtAssetAddresses& _addresses;
        const ISeasonDataProvider& _seasons;
    };

    ClusterArtPresenter(Ref<ClusterArtViewRoot> viewRoot, SheetRow<ISeasonData> clusterModel, IAssetsProvider& assets,
                        const IClusterArtAssetAddresses& addresses);
    ClusterArtPresenter(const ClusterArtPresenter&) = delete;
    ~ClusterArtPresenter();

    void Initialize();
    Task<> ShowAppearEffect();
    Task<> KillWithEffect();

private:
    void ShowArt(int number);
    Task<> FadeVeil(float alpha, Seconds duration);

    Ref<ClusterArtViewRoot> _viewRoot;
    SheetRow<ISeasonData> _clusterModel;
    IAssetsProvider& _assets;
    const IClusterArtAssetAddresses& _addresses;
};
}
