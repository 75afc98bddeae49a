/*
 * Stands between a collection item's model and its view. The factory creates the view-model
 * through the container and binds the model, after which the view reads the properties and reports
 * clicks. The flags in the model are shared, so a change made elsewhere to a saved item reaches
 * the view through them.
 */
#pragma once

#include "data/saving/ISaveTriggerProvider.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/RectTransform.h"
#include "episode/ports/Collections.h"
#include "lobby/collections/CollectionItemModel.h"

namespace Vasker::Windows
{
class IUITooltip;
}

namespace Vasker::Lobby
{
class CollectionItemViewModel final : public IDisposable
{
public:
    class Factory
    {
    public:
        explicit Factory(Container& container) : _container{container} {}

        std::shared_ptr<CollectionItemViewModel> Create(CollectionItemModel model) const;

    private:
        Container& _container;
    };

    // Leaves the model's flags null until BindModel is called, which the factory does before it
    // hands the object out.
    CollectionItemViewModel(const ICollectionItemsSpriteProvider& sprites, IUITooltip& tooltip,
                            const ICollectionItemDataProvider& items, ISaveTriggerProvider& saveTrigger);

    /// A found piece that has never been shown gets the alert, and is saved as shown.
    void BindModel(CollectionItemModel model);

    /// Puts the alert out, and shows the item's name above that rectangle.
    void HandleClick(const RectTransform& rectTransform);

    void Dispose() override;

    ReadOnlyReactiveProperty<Ref<Vasker::Engine::Sprite>> Sprite() const { return _sprite; }
    ReadOnlyReactiveProperty<float> Opacity() const { return _opacity; }
    ReadOnlyReactiveProperty<bool> WithAlert() const { return _withAlert; }
    // The opposite of the model's found flag.
    ReadOnlyReactiveProperty<bool> IsContourOnly() const { return _isContourOnly; }

private:
    void AnnounceFind();
    void ShowName(const RectTransform& above);

    // The services are held by reference and must outlive the view-model.
    const ICollectionItemsSpriteProvider& _sprites;
    IUITooltip& _tooltip;
    const ICollectionItemDataProvider& _items;
    ISaveTriggerProvider& _saveTrigger;

    // Keeps a share in the flags, so they stay alive while they are being watched.
    CollectionItemModel _model;
    ReactiveProperty<Ref<Vasker::Engine::Sprite>> _sprite;
    ReactiveProperty<float> _opacity{1};
    ReactiveProperty<bool> _withAlert;
    ReactiveProperty<bool> _isContourOnly;
    // Holds what watches the model's flags; emptied at each binding, so that an earlier model no
    // longer has a say.
    CompositeDisposable _subscriptions;
};
}
