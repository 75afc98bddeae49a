/*
 * Declares the way into an episode: Start builds one, and others read its model through
 * ILaunchedEpisodeModelProvider. The services are borrowed, and the state held here is that of the
 * latest episode.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "engine/scene/Node.h"
#include "episode/start/IGameSceneEntryPoint.h"

namespace Vasker::Data
{
// Forward declarations are enough for this and the classes below, since the header only refers to
// them. Code that calls them needs their own headers.
class IEpisodeConfigFactory;
}

namespace Vasker::Episode
{
class ICameraClamp;
class IEpisodeItemsSetup;
class IEpisodeModelFactory;
class IEpisodeViewFactory;

/// Builds an episode from its template and its saved state, and announces it with MessageEpisodeStarted.
class GameSceneEntryPoint final : public IGameSceneEntryPoint, public ILaunchedEpisodeModelProvider, public IDisposable
{
public:
    // Everything passed in is kept by reference and must outlive this object.
    GameSceneEntryPoint(IEpisodeViewFactory& views, const IEpisodeConfigFactory& configs,
                        const IEpisodeModelFactory& models, IEpisodeItemsSetup& itemsSetup,
                        IMessageBrokerService& broker, ICameraClamp& cameraClamp);

    void Prepare(const IEpisodeSettings& episodeSettings) override;
    Task<> Start(SharedEpisodeSettings episodeSettings) override;

    /// Those of the last Start.
    const SharedEpisodeSettings& EpisodeSettings() const { return _episodeSettings; }
    SharedEpisodeModel EpisodeModel() const override { return _episodeModel; }
    void Dispose() override { _episode.Dispose(); }

private:
    // Reads the config from the nodes under `root`, so the view has to be created first. Throws
    // std::invalid_argument for an unsupported game mode.
    SharedEpisodeModel CreateModel(Node& root, const SharedEpisodeSettings& settings) const;

    IEpisodeViewFactory& _views;
    const IEpisodeConfigFactory& _configs;
    const IEpisodeModelFactory& _models;
    IEpisodeItemsSetup& _itemsSetup;
    IMessageBrokerService& _broker;
    ICameraClamp& _cameraClamp;

    SharedEpisodeSettings _episodeSettings;
    SharedEpisodeModel _episodeModel;
    // What has to end with the running episode. Start empties it and fills it again, and Dispose
    // ends it.
    CompositeDisposable _episode;
};
}
