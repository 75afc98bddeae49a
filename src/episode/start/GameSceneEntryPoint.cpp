/*
 * Starts an episode in a fixed order: the view is placed, the model is built from its root, the
 * items are set up, the model is initialized and the camera is bounded. The start is published
 * last. The next Start, or Dispose, disposes the model.
 */
#include "episode/start/GameSceneEntryPoint.h"

#include "data/episodes/EpisodeConfig.h"
#include "engine/base/Log.h"
#include "engine/render/BoxCollider2D.h"
#include "episode/camera/CameraClamp.h"
#include "episode/items/EpisodeItemsSetup.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/model/EpisodeModel.h"
#include "episode/start/EpisodeViewFactory.h"

namespace Vasker::Episode
{
GameSceneEntryPoint::GameSceneEntryPoint(IEpisodeViewFactory& views, const IEpisodeConfigFactory& configs,
                                         const IEpisodeModelFactory& models, IEpisodeItemsSetup& itemsSetup,
                                         IMessageBrokerService& broker, ICameraClamp& cameraClamp)
    : _views{views}, _configs{configs}, _models{models}, _itemsSetup{itemsSetup}, _broker{broker},
      _cameraClamp{cameraClamp}
{
}

void GameSceneEntryPoint::Prepare(const IEpisodeSettings& episodeSettings)
{
    _views.Prepare(episodeSettings);
}

Task<> GameSceneEntryPoint::Start(SharedEpisodeSettings episodeSettings)
{
    // Disposes the last episode's model while its view is still in place, as Create below removes
    // that.
    _episode.Clear();
    _episodeSettings = episodeSettings;
    Log::Info("[Episode] episodeView Create {}", episodeSettings->SeasonID());
    const Ref<IEpisodeView> view = co_await _views.Create(episodeSettings);

    const SharedEpisodeModel model = CreateModel(view->HostObject(), episodeSettings);
    _episodeModel = model;
    // Registered before the steps that follow, so if one of them throws, the model is still
    // disposed later. The capture by value keeps it alive until then.
    _episode.Add(Subscription::OnDispose([model] { model->Dispose(); }));

    _itemsSetup.Initialize(view->HostObject(), *model->EpisodeUserModel().EpisodeItemsUserModel());
    model->Initialize();
    // The collider needs no check, because the view factory marks the root with EpisodeBack, which
    // adds one if the template has none.
    _cameraClamp.SetBounds(Bounds::Of(view->HostObject().GetComponent<BoxCollider2D>()->Bounds()));
    // Receivers get the model at once, so it must be initialized and its items set up by now.
    _broker.Publish(MessageEpisodeStarted{model});
}

SharedEpisodeModel GameSceneEntryPoint::CreateModel(Node& root, const SharedEpisodeSettings& settings) const
{
    // Refuses the modes that stand after Premium in the enum; Premium itself and those before it
    // pass.
    if (const GameModeType mode = settings->GameModeType(); mode > GameModeType::Premium)
        throw std::invalid_argument{fmt::format("Unsupported game mode type: {}", static_cast<int>(mode))};
    return _models.Create(*_configs.CreateFromEpisodePrefab(root), settings);
}
}
