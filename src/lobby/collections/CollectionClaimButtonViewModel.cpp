/*
 * Translates a collection's state into the look of its claim button and carries out the claim.
 * Bind subscribes to the state, and Show rewrites all the state-dependent properties from each
 * value received. HandleClick does not touch them itself: it changes the collection, and the look
 * follows through the subscription.
 */
#include "lobby/collections/CollectionClaimButtonViewModel.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "data/sheets/SheetDataProviderExtensions.h"
#include "engine/di/Container.h"

namespace Vasker::Lobby
{
namespace
{
struct Look
{
    // A pointer to a member, so the colour can be chosen before it is known whether the sprite
    // family exists.
    Ref<Sprite> ButtonSpritesFamily::* Colour;
    const char* Text;
};

Look LookOf(CollectionState state)
{
    switch (state)
    {
    case CollectionState::InProgress:
        return {&ButtonSpritesFamily::Gray, "Get Reward"};
    case CollectionState::WaitClaiming:
        return {&ButtonSpritesFamily::Orange, "Get Reward"};
    case CollectionState::Claimed:
        return {&ButtonSpritesFamily::GreenPale, "Completed"};
    }
    // Reached only by a value outside the three handled above.
    throw ArgumentOutOfRange{"x", static_cast<int>(state)};
}
}

std::shared_ptr<CollectionClaimButtonViewModel> CollectionClaimButtonViewModel::Factory::Create(
    std::shared_ptr<CollectionUserModel> collection)
{
    const std::shared_ptr viewModel = _container.Create<CollectionClaimButtonViewModel>(_presentations);
    // Must follow construction, since HandleClick and the state subscription need the collection
    // that Bind stores.
    viewModel->Bind(std::move(collection));
    return viewModel;
}

CollectionClaimButtonViewModel::CollectionClaimButtonViewModel(
    IAssetsProvider& assets, IRewardReceiver& receiver, const ISheetDataProvider<InGameRewardsSheetData>& rewardsSheet,
    IEffectsRewardsService& effects, CompositeDisposable& presentations)
    : _receiver{receiver}, _rewardsSheet{rewardsSheet}, _effects{effects}, _presentations{presentations},
      _sprites{GetDataAsset<ButtonSpritesFamilyDefault>(assets, "ButtonSpritesFamilyDefault")}
{
}

void CollectionClaimButtonViewModel::Bind(std::shared_ptr<CollectionUserModel> collection)
{
    _collection = std::move(collection);
    // Set before the subscription, so the rewards are in place whenever Show turns them visible.
    _rewards.Set(GetValue(_rewardsSheet, InGameRewardsSheetData::CompletedCollection)->Rewards());
    _watching = _collection->State().Subscribe([this](CollectionState state) { Show(state); });
}

void CollectionClaimButtonViewModel::HandleClick()
{
    // The claim itself is the gate: nothing is paid or played unless it succeeds.
    if (!_collection->TrySetRewardAsClaimed())
        return;
    _receiver.Receive(_rewards.Value());
    // Kept in the factory's collection, not in this object, so disposing the view-model leaves the
    // presentation running.
    _effects.PlayReceive(_rewards.Value(), {.WithBackground = true}).AddTo(_presentations);
}

void CollectionClaimButtonViewModel::Dispose()
{
    // Ended first, so that no late state reaches Show and writes to a disposed property.
    _watching.Dispose();
    _text.Dispose();
    _isMarkerActive.Dispose();
    _sprite.Dispose();
}

void CollectionClaimButtonViewModel::Show(CollectionState state)
{
    const Look look = LookOf(state);
    _sprite.Set(_sprites ? (*_sprites).*look.Colour : nullptr);
    _text.Set(look.Text);
    // Set before _isRewardActive: on a claim the mark is on before the reward goes off, so the
    // hint that depends on both does not appear in between.
    _isMarkerActive.Set(state == CollectionState::Claimed);
    _isInteractable.Set(state == CollectionState::WaitClaiming);
    _isRewardActive.Set(state == CollectionState::WaitClaiming);
}
}
