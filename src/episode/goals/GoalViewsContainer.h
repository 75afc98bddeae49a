#pragma once

#include "engine/ui/ScrollRect.h"
#include "episode/goals/GoalViewItem.h"

namespace Vasker::Episode
{
/// The root of the goals panel.
class GoalViewsContainer final : public Component
{
public:
    Ref<GoalViewItem> GoalViewItemPrefab;

    /// Stands beside the scroll view, for the episode's collection item.
    Ref<GoalViewItem> GoalViewItemCollection;
    Ref<Node> ItemsRoot;
    Ref<Vasker::Engine::ScrollRect> ScrollRect;
    Ref<Label> FoundObjectsCount;
    Ref<Label> EpisodeName;

private:
    void DeclareFields(FieldList& fields) override;
};
}
