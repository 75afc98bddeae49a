#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "engine/scene/Template.h"
#include "episode/start/EpisodeView.h"

namespace Vasker::Episode
{
class IEpisodeViewFactory
{
public:
    virtual ~IEpisodeViewFactory() = default;

    /// Copies the episode's template ahead, for the next Create of it, which then only places the copy. Does nothing if
    /// it is not loaded.
    virtual void Prepare(const IEpisodeSettings& episodeSettings) = 0;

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

    void Prepare(const IEpisodeSettings& episodeSettings) override;
    Task<Ref<IEpisodeView>> Create(SharedEpisodeSettings episodeSettings) override;
    Ref<IEpisodeView> EpisodeViewCurrent() const override { return _current; }

private:
    struct Copy
    {
        /// Tests false once it has been released, since the copy may refer to what it holds.
        Ref<Template> Source;
        std::unique_ptr<Node> Root;
    };

    void DestroyCurrent();
    void SetUpBackground(Node& root);

    IAssetsProvider& _assets;
    const IEpisodeAddressProvider& _addresses;
    Container& _container;
    Ref<IEpisodeView> _current;
    std::optional<Copy> _prepared;
};
}
