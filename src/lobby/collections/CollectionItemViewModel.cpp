/*
 * Decides how a collection item looks and what a click on it does. Binding a model sets the sprite
 * and follows the found flag; a find that has not been shown yet lights the alert and is saved as
 * shown. A click puts the alert out and looks the item's name up for the tooltip.
 */
#include "lobby/collections/CollectionItemViewModel.h"

#include "core/errors/Errors.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "windows/tooltip/UITooltip.h"

namespace Vasker::Lobby
{
std::shared_ptr<CollectionItemViewModel> CollectionItemViewModel::Factory::Create(CollectionItemModel model) const
{
    // The container supplies the services; the model differs from item to item, so it is bound
    // afterwards.
    const std::shared_ptr viewModel = _container.Create<CollectionItemViewModel>();
    viewModel->BindModel(std::move(model));
    return viewModel;
}

CollectionItemViewModel::CollectionItemViewModel(const ICollectionItemsSpriteProvider& sprites, IUITooltip& tooltip,
                                                 const ICollectionItemDataProvider& items,
                                                 ISaveTriggerProvider& saveTrigger)
    : _sprites{sprites}, _tooltip{tooltip}, _items{items}, _saveTrigger{saveTrigger}
{
}

void CollectionItemViewModel::BindModel(CollectionItemModel model)
{
    // Clear and not Dispose, since a disposed composite would at once dispose whatever is added
    // below.
    _subscriptions.Clear();
    _model = std::move(model);
    _sprite.Set(_sprites.GetSprite(_model.ItemID));
    _model.IsFound->Subscribe([this](bool isFound) { _isContourOnly.Set(!isFound); }).AddTo(_subscriptions);

    // Looked at once, on binding: a piece found after that turns to colour but gets no alert until
    // it is bound again.
    if (!_model.IsMainItem && _model.IsFound->Value())
    {
        // Found but not shown passes the filter and is announced; a flag that is already true is
        // held back. Take(1) ends the subscription after one announcement.
        _model.IsShownAsFoundInWindow->Where(std::logical_not{})
            .Take(1)
            .Subscribe([this] { AnnounceFind(); })
            .AddTo(_subscriptions);
    }
}

void CollectionItemViewModel::HandleClick(const RectTransform& rectTransform)
{
    // Done before the name is looked up, so the alert goes out even if that fails.
    _withAlert.Set(false);
    try
    {
        ShowName(rectTransform);
    }
    catch (...)
    {
        Log::Error("{}", MessageOf(std::current_exception()));
    }
}

// The model's flags can outlive this object and their callbacks capture it, so the subscriptions
// have to be cut here.
void CollectionItemViewModel::Dispose()
{
    _subscriptions.Dispose();
    _sprite.Dispose();
    _opacity.Dispose();
}

void CollectionItemViewModel::AnnounceFind()
{
    // The flag is set before the save is requested, so that the save can include it.
    _withAlert.Set(true);
    _model.IsShownAsFoundInWindow->Set(true);
    _saveTrigger.RequestSave();
}

void CollectionItemViewModel::ShowName(const RectTransform& above)
{
    const ICollectionItemData* item = _items.GetByCollectionItemID(_model.ItemID);
    if (!item)
        throw KeyNotFound{"There is no collection item '" + _model.ItemID + "'."};
    // Half the width and the full height: the middle of the rectangle's top edge.
    _tooltip.Show(item->Localization(), WorldPositionForNormalizedPointInRect(above, {0.5f, 1}));
}
}
