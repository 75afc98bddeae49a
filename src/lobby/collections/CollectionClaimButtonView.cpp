/*
 * Connects the claim button's widgets to its view-model: each reactive value drives one part of
 * the view, and clicks go back to HandleClick. All subscriptions end with the view's Disposable,
 * which also disposes the view-model.
 */
#include "lobby/collections/CollectionClaimButtonView.h"

#include "engine/reactive/Combine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "lobby/collections/CollectionClaimButtonViewModel.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<CollectionClaimButtonView> Registration;
}

void CollectionClaimButtonView::Bind(const std::shared_ptr<CollectionClaimButtonViewModel>& viewModel)
{
    // The lambda's shared pointer keeps the view-model alive for as long as the view holds this
    // subscription.
    Subscription::OnDispose([viewModel] { viewModel->Dispose(); }).AddTo(Disposable());

    // Ties every subscription to the view's lifetime, so no handler is left to touch its widgets
    // afterwards.
    const auto follow = [this](const auto& stream, auto handler) { stream.Subscribe(handler).AddTo(Disposable()); };
    follow(viewModel->Sprite(), [this](const Ref<Sprite>& sprite) { Button->SetButtonSprite(sprite); });
    follow(viewModel->IsInteractable(), [this](bool isInteractable) { Button->SetInteractable(isInteractable); });
    follow(viewModel->Text(), [this](const std::string& text) { Button->SetText(text); });
    follow(viewModel->IsMarkerActive(), [this](bool isActive) { CompletionMarker->SetActive(isActive); });
    follow(viewModel->Rewards(), [this](const RewardList& rewards) { RewardsView->Setup(rewards, false, false); });
    follow(viewModel->IsRewardActive(), [this](bool isActive) { RewardsView->HostObject().SetActive(isActive); });
    // The hint shows only while a collection is in progress: a waiting one turns the reward on and
    // a claimed one turns the mark on, and either hides it.
    follow(CombineLatest(viewModel->IsMarkerActive(), viewModel->IsRewardActive(), std::logical_or{}),
           [this](bool isEarned) { Hint->SetActive(!isEarned); });
    follow(Button->OnClickExecute(), [viewModel] { viewModel->HandleClick(); });
}

void CollectionClaimButtonView::DeclareFields(FieldList& fields)
{
    fields.Add("Button", Button)
        .Add("CompletionMarker", CompletionMarker)
        .Add("RewardsView", RewardsView)
        .Add("Hint", Hint);
}
}
