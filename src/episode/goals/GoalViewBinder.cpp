/*
 * Connects goal view models to their labels and slots: progress is written as text, colour and
 * marker, a change makes the slot bounce, and a click is published as a message. The subscriptions
 * live as long as the label or slot they serve.
 */
#include "episode/goals/GoalViewBinder.h"

#include "core/extensions/ColorExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "episode/goals/GoalMessages.h"

namespace Vasker::Episode
{
namespace
{
constexpr std::string_view CompletedColor = "#A49D90";

void BounceNode(Node& node)
{
    // A second find may come mid-bounce. The old tween is stopped so the two don't fight over the
    // scale, and the new one still ends at exactly 1.
    KillTweensOf(node);
    Sequence(TweenScale(node, 1.2f, 0.2s), TweenScale(node, 1, 0.1s)).AddTo(node.Lifetime());
}
}

void GoalViewBinder::Bind(const GoalTotalViewModel& viewModel, Label& label) const
{
    viewModel.Progress()
        .Subscribe([&label](Progress total) { label.SetText(CountText(total)); })
        .AddTo(label.Lifetime());
}

void GoalViewBinder::Bind(const GoalViewModel& viewModel, const Ref<IGoalViewItem>& slot) const
{
    // Read before the first update, which may already paint the label in the completed colour.
    const Color textColor = slot->ProgressText() ? slot->ProgressText()->CurrentColor() : Color{};
    const auto show = [slot, textColor](Progress progress) { UpdateView(progress, *slot, textColor); };
    // Copies the ID, so a click does not depend on the view model.
    const auto announceClick = [this, slot, id = viewModel.Model().ID] {
        Log::Info("Clicked on goal: {}", id);
        _broker.Publish(MessageGoalClicked{{}, slot->BGRectTransform(), id, slot});
    };

    viewModel.Progress().Subscribe(show).AddTo(slot->Disposable());
    viewModel.Progress().Changes().Subscribe([slot] { Bounce(*slot); }).AddTo(slot->Disposable());
    slot->Clicked().Subscribe(announceClick).AddTo(slot->Disposable());
}

void GoalViewBinder::UpdateView(Progress progress, const IGoalViewItem& slot, Color textColor)
{
    if (const Ref<Label> count = slot.ProgressText())
    {
        count->SetText(CountText(progress));
        count->SetColor(progress.IsCompleted() ? ParseHtmlStringToColor(CompletedColor) : textColor);
    }
    // The count label is optional, but the completion marker must be there.
    slot.CompletionMarker()->HostObject().SetActive(progress.IsCompleted());
}

void GoalViewBinder::Bounce(const IGoalViewItem& slot)
{
    if (const Ref<Label> count = slot.ProgressText())
        BounceNode(count->Transform());
    BounceNode(slot.CompletionMarker()->Transform());
}
}
