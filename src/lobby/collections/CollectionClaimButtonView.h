#pragma once

#include "core/views/DisposableBehaviour.h"
#include "core/views/TextButtonView.h"
#include "data/views/AmountableRewardsView.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class CollectionClaimButtonViewModel;

/// Its rectangle is the button's, so that a lesson can point at it. Its other parts may lie outside.
class CollectionClaimButtonView final : public DisposableBehaviour
{
public:
    /// The view keeps the view-model, and disposes it when it goes.
    void Bind(const std::shared_ptr<CollectionClaimButtonViewModel>& viewModel);

    Ref<TextButtonView> Button;
    Ref<Node> CompletionMarker;
    Ref<AmountableRewardsView> RewardsView;

    /// Says how the reward is earned, while neither it nor the mark is shown.
    Ref<Node> Hint;

private:
    void DeclareFields(FieldList& fields) override;
};
}
