#pragma once

#include "data/rewards/RewardableSheetData.h"
#include "data/sheets/ISheetDataProvider.h"
#include "engine/di/Injected.h"
#include "lobby/diary/DiaryEpisodeCompletionMarker.h"

namespace Vasker::Lobby
{
/// A bar with a marker at the end of each story episode's share of it.
///
/// | ActiveImageProgress                | the fill, at its full width; it starts at its parent's left edge |
/// | DiaryEpisodeCompletionMarkerPrefab | copied into that parent                                          |
class DiaryChapterProgressView final : public Component
{
public:
    /// `current` episodes of `total` are done.
    void Setup(int current, int total);

    Ref<RectTransform> ActiveImageProgress;
    Ref<DiaryEpisodeCompletionMarker> DiaryEpisodeCompletionMarkerPrefab;

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;

    float WidthOf(int episodes, int total) const;
    void RebuildMarkers(int current, int total);

    /// Empty when the template is no rectangle.
    Ref<DiaryEpisodeCompletionMarker> AddMarker(Node& bar, float x);
    RewardList RewardsOfMarker(bool isFinal) const;

    float _fullWidth = 0;
    std::vector<Ref<DiaryEpisodeCompletionMarker>> _markers;

    Injected<ISheetDataProvider<InGameRewardsSheetData>> _inGameRewards{this};
};
}
