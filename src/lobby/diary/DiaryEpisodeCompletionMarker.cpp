/*
 * Switches a marker to the look that fits its episode, and on a click opens a tooltip with the
 * rewards stored by the latest Setup.
 */
#include "lobby/diary/DiaryEpisodeCompletionMarker.h"

#include "engine/di/SceneContainers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "windows/tooltip/UITooltip.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<DiaryEpisodeCompletionMarker> Registration;

constexpr Vector2 TopCentre{0.5f, 1};
}

void DiaryEpisodeCompletionMarker::Setup(bool isCompleted, bool isFinal, RewardList rewards)
{
    _rewards = std::move(rewards);
    // Being final outranks being completed, so the last marker shows Final alone, whether its
    // episode is done or not.
    if (Completed)
        Completed->SetActive(isCompleted && !isFinal);
    if (NonCompleted)
        NonCompleted->HostObject().SetActive(!isCompleted && !isFinal);
    Final->SetActive(isFinal);
}

void DiaryEpisodeCompletionMarker::DeclareFields(FieldList& fields)
{
    fields.Add("Completed", Completed).Add("NonCompleted", NonCompleted).Add("Final", Final);
}

void DiaryEpisodeCompletionMarker::OnPointerClick(const PointerEventData&)
{
    // Resolved at the first click and kept for later ones, so Setup works without the tooltip.
    if (!_tooltip)
        _tooltip = &SceneContainers::Of(*this).Resolve<IUITooltip>();

    const RectTransform& pointedAt = NonCompleted ? *NonCompleted : *Transform().Rectangle();
    _tooltip->ShowRewards(_rewards, pointedAt.WorldPointAt(TopCentre));
}
}
