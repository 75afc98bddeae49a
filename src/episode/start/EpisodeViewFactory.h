#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "episode/start/EpisodeView.h"

namespace Vasker::Episode
{
class IEpisodeViewFactory
{
public:
    virtual ~IEpisodeViewFactory() = default;

    /// Puts the episode's template into the scene, in place of the last one. Fails if it is not loaded.
    virtual Task<Ref<IEpisodeView>> Create(SharedEpisodeSettings episodeSettings) = 0;
};

class IEpisodeViewProvider
{
public:
    virtual ~IEpisodeViewProvider() = default;

    /// Empty before the scene's first episode.
    virtual Ref<IEpisodeView> EpisodeViewCurrent() const = 0;
};

/// Marks the root of a running episode as its ground, which takes the drags and the wrong taps.
class EpisodeBack final : public Component
{
    void AddRequiredComponents() override;
};

class EpisodeViewFactory final : public IEpisodeViewFactory, public IEpisodeViewProvider
{
public:
    EpisodeViewFactory(IAssetsProvider& assets, const IEpisodeAddressProvider& addresses, Container& container)
        : _assets{assets}, _addresses{addresses}, _container{container}
    {
    }

    Task<Ref<IEpisodeView>> Create(SharedEpisodeSettings episodeSettings) override;
    Ref<IEpisodeView> EpisodeViewCurrent() const override { return _current; }

private:
    void DestroyCurrent();
    void SetUpBackground(Node& root);

    IAssetsProvider& _assets;
    const IEpisodeAddressProvider& _addresses;
    Container& _container;
    Ref<IEpisodeView> _current;
};
}
