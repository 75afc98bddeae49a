/*
 * Builds the Collection screen from the saved game, with the table supplying names and main items.
 * The first opening creates a panel for each saved collection that the table still has, with its
 * pieces, main item and claim button; later openings reuse them. Opening the screen also clears
 * the mark for unseen items.
 */
#include "lobby/collections/CollectionsView.h"

#include "core/extensions/ScrollRectExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Lobby
{
namespace
{
const Registered<CollectionsView> Registration;

constexpr Seconds RowScrollDuration = 0.25s;
constexpr float RowScrollMargin = 20;

CollectionItemModel::SharedFlag NewFlag(bool value)
{
    return std::make_shared<ReactiveProperty<bool>>(value);
}
}

void CollectionsView::OnOpening()
{
    // The panels themselves serve as the sign that building is done, so nothing else should be put
    // under this parent beforehand.
    if (CollectionsParent->Children().empty())
        BuildPanels();
    _saved->Data()->NotShownInWindowItemExists.Set(false);
}

void CollectionsView::DeclareFields(FieldList& fields)
{
    fields.Add("CollectionsParent", CollectionsParent)
        .Add("Tutorial", Tutorial)
        .Add("ScrollRect", ScrollRect)
        .Add("collectionPanelViewPrefab", _collectionPanelViewPrefab);
}

void CollectionsView::BuildPanels()
{
    for (const auto& [id, collection] : _saved->Data()->Collections())
    {
        const ICollectionData* configured = _table->TryGetCollectionData(id);
        if (!configured)
            continue;

        const auto panel = Scene::Instantiate(_collectionPanelViewPrefab->HostObject(), *CollectionsParent)
                               ->GetComponent<CollectionPanelView>();
        if (!_firstPanel)
            _firstPanel = panel;

        AddItems(*panel, *collection);
        // Without a main item the panel keeps the title it came with, but still gets its claim
        // button.
        if (const ICollectionItemData* mainItem = configured->MainItem())
            AddMainItem(*panel, *collection, *mainItem);
        panel->CollectionClaimButtonView->Bind(_claimButtons->Create(collection));
    }
}

void CollectionsView::AddItems(const CollectionPanelView& panel, const CollectionUserModel& collection) const
{
    // Ends as the last found piece in saved order, or stays null if none is found.
    Ref<RectTransform> lastFound;
    for (const auto& item : collection.Items())
    {
        if (!_table->GetByCollectionItemID(item->ItemID))
            continue;

        // Each flag pointer shares ownership of the whole saved item while pointing at one of its
        // members. The view-model thus changes the save itself, and the item cannot go while a
        // view watches it.
        const CollectionItemModel model =
            _itemModels->Create(item->ItemID, {item, &item->IsFound}, {item, &item->IsShownAsFoundInWindow}, false);
        const Ref<CollectionItemView> view = _itemViews->Create(panel.ItemsParent->Transform(), model);
        if (item->IsFound.Value())
            lastFound = view->Transform().Rectangle();
    }
    // Runs after the loop, when the whole row exists and the last find is known.
    ScrollToEnsureFullyVisibleAnimatedHorizontal(panel.ScrollRect, lastFound, RowScrollDuration, RowScrollMargin);
}

void CollectionsView::AddMainItem(const CollectionPanelView& panel, const CollectionUserModel& collection,
                                  const ICollectionItemData& mainItem) const
{
    // Worked out when the panel is built. With three pieces, two of them found, this is false and
    // the main item is a contour; with no pieces at all it is true.
    const bool isWhole =
        std::ranges::all_of(collection.Items(), [](const auto& item) { return item->IsFound.Value(); });
    // The false for the shown flag raises no alert, since the view-model skips that step for main
    // items.
    _itemViews->Create(panel.MainItemParent->Transform(),
                       _itemModels->Create(mainItem.ID(), NewFlag(isWhole), NewFlag(false), true));
    panel.Title->SetText(mainItem.Localization());
}
}
