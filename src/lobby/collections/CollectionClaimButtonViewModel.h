/*
 * Declares the state behind a collection's claim button and the factory that makes it ready for
 * use. The factory binds each view-model to a collection before handing it out, and lends it the
 * place where reward presentations are kept. From then on the collection's state drives the
 * properties, and a view only reads them and reports clicks.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "core/views/ButtonSpritesFamily.h"
#include "data/collections/CollectionUserModel.h"
#include "data/rewards/RewardReceiver.h"
#include "data/rewards/RewardableSheetData.h"
#include "engine/di/Lifecycle.h"
#include "lobby/Prelude.h"
#include "windows/rewards/EffectsRewardsService.h"

namespace Vasker::Lobby
{
class CollectionClaimButtonViewModel final : public IDisposable
{
public:
    /// Owns the presentations that follow a claim. Ending one would close every window, so they outlive the lobby.
    class Factory final : public IDisposable
    {
    public:
        explicit Factory(Container& container) : _container{container} {}

        std::shared_ptr<CollectionClaimButtonViewModel> Create(std::shared_ptr<CollectionUserModel> collection);
        void Dispose() override { _presentations.Dispose(); }

    private:
        Container& _container;
        // Lent by reference to each view-model created, so the factory must outlive them.
        CompositeDisposable _presentations;
    };

    CollectionClaimButtonViewModel(IAssetsProvider& assets, IRewardReceiver& receiver,
                                   const ISheetDataProvider<InGameRewardsSheetData>& rewardsSheet,
                                   IEffectsRewardsService& effects, CompositeDisposable& presentations);

    // Needed once before any click; the factory's Create already does it.
    void Bind(std::shared_ptr<CollectionUserModel> collection);

    /// Claims and pays within the call, so that one save holds both. Does nothing unless the collection waits for it.
    void HandleClick();

    void Dispose() override;

    ReadOnlyReactiveProperty<std::string> Text() const { return _text; }
    ReadOnlyReactiveProperty<bool> IsMarkerActive() const { return _isMarkerActive; }
    ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable; }
    ReadOnlyReactiveProperty<bool> IsRewardActive() const { return _isRewardActive; }
    // The type is written in full because this method's name hides Sprite inside the class.
    ReadOnlyReactiveProperty<Ref<Vasker::Engine::Sprite>> Sprite() const { return _sprite; }
    ReadOnlyReactiveProperty<RewardList> Rewards() const { return _rewards; }

private:
    // Sets the look, the mark, the interactivity and the reward's visibility together, so they
    // describe the same state.
    void Show(CollectionState state);

    IRewardReceiver& _receiver;
    const ISheetDataProvider<InGameRewardsSheetData>& _rewardsSheet;
    IEffectsRewardsService& _effects;
    CompositeDisposable& _presentations;

    /// May be empty.
    Ref<ButtonSpritesFamily> _sprites;
    std::shared_ptr<CollectionUserModel> _collection;

    ReactiveProperty<std::string> _text;
    ReactiveProperty<bool> _isMarkerActive;
    ReactiveProperty<bool> _isInteractable;
    ReactiveProperty<bool> _isRewardActive;
    ReactiveProperty<Ref<Vasker::Engine::Sprite>> _sprite;
    // Both the view and HandleClick read this one list, so the reward shown is the reward paid.
    ReactiveProperty<RewardList> _rewards;
    // Its handler captures this object, so it must be disposed before the object goes.
    Subscription _watching;
};
}
