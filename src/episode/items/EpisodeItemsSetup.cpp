/*
 * Pairs saved models with the views in the scene and brings each pair to life. Initialize empties
 * the store, then sets up the single items and after them the producers. Both go through PairUp,
 * which finds a view for each model and hands the two to a lambda that takes a view-model from the
 * pool, binds it and records the result in EpisodeItems.
 */
#include "episode/items/EpisodeItemsSetup.h"

#include "engine/base/Log.h"
#include "episode/items/EpisodeItems.h"
#include "episode/items/ItemsBinder.h"
#include "episode/producers/ProducerControllers.h"

namespace Vasker::Episode
{
namespace
{
/// The active ones that are inside no other item or producer, in hierarchy order.
template <class View>
std::vector<Ref<View>> TopLevelViews(Node& root)
{
    std::vector<Ref<View>> views = root.GetComponentsInChildren<View>();
    std::erase_if(views, [](const Ref<View>& view) {
        // The search starts at the parent, because a view that is itself a container would
        // otherwise find itself and be dropped.
        const Node* parent = view->Transform().Parent();
        return parent && parent->GetComponentInParent<ItemViewContainer>();
    });
    return views;
}

bool Shows(const SearchedItemView& view, const ISearchedItemModel& model)
{
    return view.ID() == model.ID();
}

/// A save groups producers by what they hide, so only those that share both IDs are in the template's order.
bool Shows(const ProducerView& view, const ProducerModel& model)
{
    return view.ID() == model.ID() && view.SearchedItemView().ID() == model.SearchedItemID();
}

/// Goes through the models ID by ID, and calls `pair` with each and the first free view that shows it.
template <class View, class Model, class Pair>
void PairUp(Node& root, const std::vector<std::shared_ptr<Model>>& models, std::string_view warning, Pair pair)
{
    // Grouping by ID gives one warning per ID, however many of its models lack a view, and keeps
    // the models of an ID in their saved order.
    OrderedMap<std::string, std::vector<std::shared_ptr<Model>>> groups;
    for (const auto& model : models)
        groups[model->ID()].push_back(model);

    std::vector<Ref<View>> views = TopLevelViews<View>(root);
    for (const auto& [id, group] : groups)
    {
        bool isShortOfViews = false;
        for (const auto& model : group)
        {
            // For models a, a, b and views a1, b1, the first a takes a1, the second finds none,
            // and b still gets b1; the warning names a once.
            const auto free =
                std::ranges::find_if(views, [&](const Ref<View>& view) { return view && Shows(*view, *model); });
            // A taken view leaves a null in its place, which the search above skips, so no view
            // serves two models.
            if (free != views.end())
                pair(model, *std::exchange(*free, nullptr));
            else
                isShortOfViews = true;
        }
        if (isShortOfViews)
            Log::Warning("{}{}", warning, id);
    }
}
}

EpisodeItemsSetup::EpisodeItemsSetup(EpisodeItems& items, const ItemsBinder& binder, ISearchedItemPool& itemPool,
                                     ProducerViewModel::Pool& producerPool,
                                     const ProducerControllerFactory& controllers)
    : _items{items}, _binder{binder}, _itemPool{itemPool}, _producerPool{producerPool}, _controllers{controllers}
{
}

void EpisodeItemsSetup::Initialize(Node& root, const IEpisodeItemsUserModel& saved)
{
    _items.Clear();
    SetUpSingleItems(root, saved.SingleSearchedItemModels());
    SetUpProducers(root, saved.ProducerModels());
}

void EpisodeItemsSetup::SetUpSingleItems(Node& root, const IEpisodeItemsUserModel::SingleItems& models)
{
    const auto pair = [this](const std::shared_ptr<ISearchedItemModel>& model, SearchedItemView& view) {
        // Spawn binds the model and resets the view-model, so it must precede Bind, whose
        // subscriptions would otherwise see the state of an earlier item.
        const auto viewModel = _itemPool.Spawn(model);
        _binder.Bind(view, *viewModel);
        _items.Add(model, viewModel, view);
    };
    PairUp<SearchedItemView>(root, models, "Not enough views for searched item ID: ", pair);
}

void EpisodeItemsSetup::SetUpProducers(Node& root, const IEpisodeItemsUserModel::Producers& models)
{
    // The binder keeps a copy of this and calls it for items released later too, so this setup
    // must outlive the producers' bindings.
    const auto addItem = [this](const auto& model, const auto& viewModel, SearchedItemView& view) {
        _items.Add(model, viewModel, view);
        Log::Info("[Produced ObserveProducers added");
    };
    const auto pair = [&](const std::shared_ptr<ProducerModel>& model, ProducerView& view) {
        model->Position = view.Transform().Position();
        const auto viewModel = _producerPool.Spawn(model, _controllers.Create(view));
        // Recorded before Bind, which may already release items, so that whoever hears of such an
        // item finds its producer in the store.
        _items.Add(model, viewModel, view);
        _binder.Bind(view, *viewModel, addItem);
    };
    PairUp<ProducerView>(root, models, "Not enough producer views for producer ID: ", pair);
}
}
