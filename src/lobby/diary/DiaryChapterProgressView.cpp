/*
 * Sizes a progress fill to the share of episodes done and sets a marker at the end of each
 * episode's share. Awake measures the fill at its full width, and Setup later derives both the
 * fill's length and the markers' places from that one number. Awake must therefore have run before
 * Setup, or everything would collapse to the left edge.
 */
#include "lobby/diary/DiaryChapterProgressView.h"

#include "data/sheets/SheetDataProviderExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Lobby
{
namespace
{
const Registered<DiaryChapterProgressView> Registration;

constexpr Vector2 LeftMiddle{0, 0.5f};
constexpr Vector2 Centre{0.5f, 0.5f};
}

void DiaryChapterProgressView::Setup(int current, int total)
{
    // Guards the division in WidthOf. The bar and its markers stay as they were.
    if (total <= 0)
        return Log::Warning("Total must be > 0.");
    if (!ActiveImageProgress)
        return;

    // Keeps the fill within the bar: 7 of 5 is drawn as 5, and -1 as 0.
    current = std::clamp(current, 0, total);
    ActiveImageProgress->SetLength(Axis::Horizontal, WidthOf(current, total));
    RebuildMarkers(current, total);
}

void DiaryChapterProgressView::DeclareFields(FieldList& fields)
{
    fields.Add("ActiveImageProgress", ActiveImageProgress)
        .Add("DiaryEpisodeCompletionMarkerPrefab", DiaryEpisodeCompletionMarkerPrefab);
}

void DiaryChapterProgressView::Awake()
{
    // Has to be read before Setup shortens this same rectangle, since the full width is kept
    // nowhere else.
    if (ActiveImageProgress)
        _fullWidth = ActiveImageProgress->Size().x;
    else
        Log::Error("ActiveImageProgress is not assigned.");
}

float DiaryChapterProgressView::WidthOf(int episodes, int total) const
{
    // For a full width of 300, 2 episodes of 5 give 120. The casts keep the division from dropping
    // the fraction.
    return _fullWidth * static_cast<float>(episodes) / static_cast<float>(total);
}

void DiaryChapterProgressView::RebuildMarkers(int current, int total)
{
    // Empties the list as it destroys the old markers, so that a repeated Setup replaces them
    // instead of adding to them.
    for (const Ref<DiaryEpisodeCompletionMarker>& marker : std::exchange(_markers, {}))
        marker->HostObject().Destroy();

    // Markers become siblings of the fill, not its children, so they don't depend on its changing
    // length.
    Node* bar = ActiveImageProgress->Transform().Parent();
    if (!bar || !bar->Rectangle())
        return Log::Error("Cannot find suitable parent for markers.");

    // Counts from 1 because a marker stands where its episode ends: the last is at the full width,
    // and none is at 0.
    for (int episode = 1; episode <= total; ++episode)
    {
        if (const Ref<DiaryEpisodeCompletionMarker> marker = AddMarker(*bar, WidthOf(episode, total)))
        {
            const bool isFinal = episode == total;
            marker->Setup(current >= episode, isFinal, RewardsOfMarker(isFinal));
            _markers.push_back(marker);
        }
    }
}

Ref<DiaryEpisodeCompletionMarker> DiaryChapterProgressView::AddMarker(Node& bar, float x)
{
    if (!DiaryEpisodeCompletionMarkerPrefab->Transform().Rectangle())
    {
        Log::Error("Prefab missing RectTransform.");
        return nullptr;
    }

    const Ref<DiaryEpisodeCompletionMarker> marker = Instantiate(*DiaryEpisodeCompletionMarkerPrefab, bar);
    RectTransform& rectangle = *marker->Transform().Rectangle();
    // Anchored to the bar's left edge, so that x is measured from where the fill starts. The
    // height stays as the prefab has it.
    rectangle.SetAnchors(LeftMiddle, LeftMiddle);
    rectangle.SetPivot(Centre);
    rectangle.SetAnchoredPosition({x, rectangle.AnchoredPosition().y});
    return marker;
}

RewardList DiaryChapterProgressView::RewardsOfMarker(bool isFinal) const
{
    // Only the last marker shows the chapter's reward. Both IDs need a row in the sheet.
    const char* id = isFinal ? InGameRewardsSheetData::ChapterFinish : InGameRewardsSheetData::NarrativeEpisodeFinish;
    return GetValue(*_inGameRewards, id)->Rewards();
}
}
