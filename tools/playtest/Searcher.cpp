#include "playtest/Searcher.h"

#include "data/progress/ProducerModel.h"
#include "engine/render/Renderer.h"
#include "episode/items/IEpisodeItemsProvider.h"
#include "episode/items/SearchedItemView.h"
#include "episode/items/SearchedItemViewModel.h"
#include "episode/producers/ProducerView.h"
#include "episode/start/EpisodeView.h"
#include "episode/start/IGameSceneEntryPoint.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Vasker::Playtest
{
using namespace Episode;

namespace
{
constexpr int MostDrags = 12;
// Notches of the wheel at a time, and in all, for what the camera cannot pan clear of the HUD at the zoom it has.
constexpr int ZoomStep = 8;
constexpr int MostZoom = 24;
// A drag that moves its target by less than this many pixels met the edge of the field.
constexpr float Blocked = 4;
constexpr Seconds ZoomSettles{0.6};

// As fractions of the screen: where a drag starts, how far it may go, and how near to the edge a finger goes.
constexpr Vector2 FieldMiddle{0.5f, 0.6f};
constexpr float LongestDrag = 0.35f;
constexpr float EdgeMargin = 0.01f;
}

bool Searcher::IsFieldOpen() const
{
    const Ref<Node> top = _player.Game().Rendering().TopNodeAt(_player.ScreenSize() * FieldMiddle);
    return top && top->GetComponentInParent<EpisodeView>();
}

Ref<TappableView> Searcher::NextItem() const
{
    const auto& items = _player.Service<IEpisodeItemsProvider>();
    std::vector<Ref<TappableView>> views;
    for (const auto& [item, view] : items.ViewsByModels())
    {
        if (!item->IsSearchedItemFound().Value() && items.TryGetViewModel(*item)->IsProducedOrSingleByDefault().Value())
            views.push_back(view);
    }
    return Nearest(views);
}

Ref<TappableView> Searcher::NextProducer() const
{
    const auto& items = _player.Service<IEpisodeItemsProvider>();
    std::vector<Ref<TappableView>> views;
    for (const std::shared_ptr<ProducerModel>& producer : items.TryGetAllProducers())
    {
        if (!producer->AllItemsProduced())
            views.push_back(items.TryGetProducerView(*producer));
    }
    return Nearest(views);
}

void Searcher::Tap(TappableView& view)
{
    const Node& node = view.HostObject();
    const Vector2 middle = _player.ScreenSize() * FieldMiddle;
    const Vector2 longest = _player.ScreenSize() * LongestDrag;
    int zoom = 0;
    for (int drags = 0; !IsInReach(node); ++drags)
    {
        if (drags == MostDrags)
            throw Stuck{fmt::format("\"{}\" cannot be brought clear of the HUD", node.Name())};
        const Vector2 before = _player.CentreOf(node);
        _player.Drag(middle, middle + glm::clamp(middle - before, -longest, longest));
        // At the edge of the field the camera goes no further. The more boosters there are, the more of the corner
        // they cover, and what lies under them comes clear only from closer in, as a player would find it.
        if (glm::distance(_player.CentreOf(node), before) < Blocked && zoom < MostZoom)
        {
            _player.Zoom(ZoomStep);
            _player.Wait(ZoomSettles);
            zoom += ZoomStep;
        }
    }
    _player.Tap(_player.CentreOf(node));
    if (zoom > 0)
    {
        _player.Zoom(-zoom);
        _player.Wait(ZoomSettles);
    }
}

void Searcher::FindOne()
{
    if (!NextItem() && NextProducer())
        Tap(*NextProducer());
    _player.WaitFor("an item to come in sight", [this] { return static_cast<bool>(NextItem()); });

    const Ref<TappableView> item = NextItem();
    const int before = ItemsLeft();
    Tap(*item);
    if (ItemsLeft() == before)
        throw Stuck{fmt::format("A tap on \"{}\" found nothing", item->HostObject().Name())};
}

void Searcher::FindAll()
{
    while (ItemsLeft() > 0)
        FindOne();
}

int Searcher::ItemsLeft() const
{
    const auto items =
        _player.Service<ILaunchedEpisodeModelProvider>().EpisodeModel()->ItemModelsIncludingInProducers();
    return static_cast<int>(
        std::ranges::count_if(items, [](const auto& item) { return !item->IsSearchedItemFound().Value(); }));
}

Ref<TappableView> Searcher::Nearest(const std::vector<Ref<TappableView>>& views) const
{
    const auto distance = [this](const Ref<TappableView>& view) {
        return glm::distance(_player.CentreOf(view->HostObject()), _player.ScreenSize() * FieldMiddle);
    };
    return views.empty() ? nullptr : *std::ranges::min_element(views, {}, distance);
}

bool Searcher::IsInReach(const Node& node) const
{
    const Vector2 centre = _player.CentreOf(node);
    if (!Rect{_player.ScreenSize() * EdgeMargin, _player.ScreenSize() * (1 - EdgeMargin)}.Contains(centre))
        return false;
    // Whatever of the field lies over it hands the tap on.
    const Ref<Node> top = _player.Game().Rendering().TopNodeAt(centre);
    return top && top->GetComponent<TappableView>() && top->GetComponentInParent<EpisodeView>();
}
}
