#pragma once

#include "data/collections/AllCollectionsUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "lobby/collections/CollectionClaimButtonViewModel.h"
#include "lobby/collections/CollectionItemView.h"
#include "lobby/collections/CollectionPanelView.h"

namespace Vasker::Lobby
{
/// The Collection screen: a panel for each saved collection. Whatever the table no longer holds is left out.
class CollectionsView final : public Component
{
public:
    static constexpr int MaxItemsVisible = 3;

    /// Builds the panels the first time, and notes that the player has seen what was found.
    void OnOpening();

    /// Empty before the first opening, and when there is no collection.
    const Ref<CollectionPanelView>& FirstPanel() const { return _firstPanel; }

    Ref<Node> CollectionsParent;
    Ref<Node> Tutorial;

    /// Of the list of panels.
    Ref<Vasker::Engine::ScrollRect> ScrollRect;

private:
    void DeclareFields(FieldList& fields) override;

    void BuildPanels();
    void AddItems(const CollectionPanelView& panel, const CollectionUserModel& collection) const;
    void AddMainItem(const CollectionPanelView& panel, const CollectionUserModel& collection,
                     const ICollectionItemData& mainItem) const;

    Ref<CollectionPanelView> _collectionPanelViewPrefab;
    Ref<CollectionPanelView> _firstPanel;

    Injected<IUserDataProvider<AllCollectionsUserModel>> _saved{this};
    Injected<CollectionItemView::Factory> _itemViews{this};
    Injected<CollectionItemModel::Factory> _itemModels{this};
    Injected<CollectionClaimButtonViewModel::Factory> _claimButtons{this};
    Injected<ICollectionItemDataProvider> _table{this};
};
}
