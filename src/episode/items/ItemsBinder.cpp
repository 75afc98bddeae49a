/*
 * Connects views and view-models by subscriptions: taps go from the view to the model, and state
 * comes back to be shown. They are all kept in the view's Disposable, so they end with the view,
 * whose destruction also returns the view-model to its pool. A producer's binding also binds each
 * item that it releases, by the other Bind.
 */
#include "episode/items/ItemsBinder.h"

#include "episode/items/ItemMessages.h"
#include "episode/producers/ProducerControllers.h"
#include "episode/producers/ProducerViewModel.h"

namespace Vasker::Episode
{
namespace
{
// Sorting at the root takes the item out of the order of its parents' groups, so that the given
// layer and order alone decide what it covers.
void LiftOffTheField(SearchedItemView& view, const SortingLayerData& sorting)
{
    SortingGroup& group = view.SortingGroup();
    group.SetEnabled(true);
    group.SetSortingLayer(sorting.SortingLayerName);
    group.SetSortingOrder(sorting.SortingOrder);
    group.SetSortAtRoot(true);

    // Above the HUD, it would pass a tap on to everything beneath it: to a button and the field behind that at once.
    view.Collider().SetEnabled(false);
}
}

void ItemsBinder::Bind(SearchedItemView& view, SearchedItemViewModel& viewModel) const
{
    const auto sort = [&view](const std::optional<SortingLayerData>& sorting) {
        if (sorting)
            LiftOffTheField(view, *sorting);
    };
    const auto showMark = [&view, &viewModel](bool isMarked) {
        // A found item shows no mark, even if the model's mark is still set or arrives late.
        view.MarkerViewHolder().SetMarkerActive(isMarked && !viewModel.Model()->IsSearchedItemFound().Value());
    };
    const auto announceMark = [this, &view] { _broker.Publish(MarkedItemMessage{&view.Transform()}); };

    CompositeDisposable& scope = view.Disposable();
    view.TapsHandler().Clicked().Subscribe([&viewModel] { viewModel.HandleUserInteraction(); }).AddTo(scope);
    viewModel.IsDeactivated().Subscribe([&view](bool isDeactivated) { view.SetActive(!isDeactivated); }).AddTo(scope);
    viewModel.SortingLayerData().Changes().Subscribe(sort).AddTo(scope);
    viewModel.IsMarked().Subscribe(showMark).AddTo(scope);
    // The identity filter lets only true through, so a mark that goes out is not announced.
    viewModel.IsMarked().Changes().Where(std::identity{}).Subscribe(announceMark).AddTo(scope);
    view.Destroyed().Subscribe([&viewModel] { viewModel.ReturnToPool(); }).AddTo(scope);
}

void ItemsBinder::Bind(ProducerView& view, ProducerViewModel& viewModel, OnBindItem onBindItem) const
{
    const auto showMark = [&view](bool isMarked) { view.MarkerViewHolder().SetMarkerActive(isMarked); };
    const auto showItem = [this, &viewModel, onBindItem](const ProducerViewModel::Release& release) {
        // Holds the item's view-model by shared pointer, since the controller may call this only
        // when its animation ends.
        const auto letGo = [item = release.ViewModel](SearchedItemView&) { item->SetIsProducingFinished(true); };
        const Ref<SearchedItemView> shown = viewModel.Controller().Produce(release.Index, letGo, release.Immediately);
        // The item is bound before the listener hears of it, so the listener gets a view that
        // already works.
        Bind(*shown, *release.ViewModel);
        onBindItem(release.Item, release.ViewModel, *shown);
    };
    // An interrupted item counts as produced at once, so that nothing goes on waiting for its
    // animation.
    const auto letGoEarly = [](const ProducerViewModel::Interruption& interruption) {
        interruption.ViewModel->SetIsProducingFinished(true);
    };

    CompositeDisposable& scope = view.Disposable();
    view.TapsHandler().Clicked().Subscribe([model = viewModel.Model()] { model->Produce(); }).AddTo(scope);
    viewModel.IsMarked().Subscribe(showMark).AddTo(scope);
    viewModel.Produced().Subscribe(showItem).AddTo(scope);
    viewModel.Interrupted().Subscribe(letGoEarly).AddTo(scope);
    view.Destroyed().Subscribe([&viewModel] { viewModel.ReturnToPool(); }).AddTo(scope);
    // Comes last, so that the subscriptions above hear of the items that it releases.
    viewModel.Initialize();
}
}
