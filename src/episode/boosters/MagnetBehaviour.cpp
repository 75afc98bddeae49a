/*
 * Execute gets its picks from MagnetSelection, shows the magnet so that its points exist, then
 * sends each item through Pull with a point of its own. Items still inside a producer are brought
 * out by Produce first. Nothing is awaited, so the task ends while the magnet is still up, and a
 * separate timer hides it.
 */
#include "episode/boosters/MagnetBehaviour.h"

#include "data/progress/EpisodeUserModel.h"
#include "engine/async/Timers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "episode/boosters/MagnetSelection.h"
#include "episode/producers/ProducerViewModel.h"

namespace Vasker::Episode
{
MagnetBehaviour::MagnetBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken,
                                 IAssetsProvider& assets, Ref<HudFacade> hud, const IEpisodeItemsProvider& items,
                                 Random& random)
    : BaseBoosterBehaviour{broker, sceneToken}, _assets{assets}, _hud{std::move(hud)}, _items{items}, _random{random}
{
}

Task<> MagnetBehaviour::Execute()
{
    if (!EpisodeModel())
        co_return;
    const std::shared_ptr<IEpisodeItemsUserModel> saved = EpisodeModel()->EpisodeUserModel().EpisodeItemsUserModel();
    const MagnetSelection selection = MagnetSelection::From(*saved, ItemsCount, _random);
    // Leaves before ShowMagnet, so no magnet appears when there is nothing to pull.
    if (selection.IsEmpty())
        co_return;

    ShowMagnet();
    // Runs on through both loops, so that no two items share a point: two in sight and one hidden
    // get points 0, 1 and 2. The view needs a point for each item, or at() throws.
    std::size_t stop = 0;
    for (const auto& item : selection.InSight)
        Pull(*item, saved->IsItemInsideProducer(*item).get(), *_view->Points.at(stop++));
    for (const auto& item : selection.Hidden)
    {
        const std::shared_ptr<ProducerModel> producer = saved->IsItemInsideProducer(*item);
        // Produce is not told which item to give, so this relies on the order within Hidden.
        producer->Produce();
        Pull(*item, producer.get(), *_view->Points.at(stop++));
    }
}

void MagnetBehaviour::Dispose()
{
    BaseBoosterBehaviour::Dispose();
    // The timer's callback uses this object and its view, so it must not outlive them.
    _hiding.Dispose();
}

void MagnetBehaviour::ShowMagnet()
{
    if (!_view)
    {
        Node& source = _assets.GetAsset<Template>("MagnetOnField")->Root();
        _view = Instantiate(source, _hud->FieldSafeArea->HostObject())->GetComponent<MagnetHud>();
    }
    // Off first, so that one which is still showing begins its animation again.
    _view->HostObject().SetActive(false);
    _view->HostObject().SetActive(true);
    _hiding = After(ShowDuration, [this] { _view->HostObject().SetActive(false); });
}

void MagnetBehaviour::Pull(ISearchedItemModel& item, const ProducerModel* producer, const Node& stop) const
{
    if (const auto releasing = producer ? _items.TryGetProducerViewModel(*producer) : nullptr)
        releasing->Interrupt(item);
    if (const auto viewModel = _items.TryGetViewModel(item))
        viewModel->SetIntermediateFlyPoint(stop.Position());
    // Comes last, so that whatever reacts to the find meets an interrupted release and a fly point
    // already set.
    item.Find();
}
}
