#pragma once

#include "data/rewards/Reward.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "lobby/Prelude.h"

namespace Vasker::Windows
{
class IUITooltip;
}

namespace Vasker::Lobby
{
/// One story episode on a chapter's progress bar. A click shows what finishing it earns.
///
/// | Completed, NonCompleted | how it looks once the episode is done, and until then; either may be left out |
/// | Final                   | how the chapter's last one looks                                              |
///
/// Whichever is shown, the tooltip points at the top of NonCompleted, or without that at the marker's own.
class DiaryEpisodeCompletionMarker final : public Component, public IPointerClickHandler
{
public:
    void Setup(bool isCompleted, bool isFinal, RewardList rewards);

    Ref<Node> Completed;
    Ref<RectTransform> NonCompleted;
    Ref<Node> Final;

private:
    void DeclareFields(FieldList& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    RewardList _rewards;
    IUITooltip* _tooltip = nullptr;
};
}
