/*
 * Builds a goals panel under the HUD's bottom panel, with one view model and one slot for each
 * item of the progresses. The map from item id to that pair answers the lookups, and the binder
 * ties each model to its slot. CreateGoals has to run before SetupEpisode, which writes into the
 * panel without checking that there is one. Each new panel first takes down the last one and
 * announces that it is gone.
 */
#include "episode/goals/GoalsUIController.h"

#include "core/extensions/ScrollRectExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "episode/goals/GoalMessages.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
namespace
{
constexpr Seconds ScrollTime = 0.25s;
constexpr float ScrollPadding = 20;
}

GoalsUIController::GoalsUIController(IAssetsProvider& assets, Ref<HudFacade> hud, const GoalViewBinder& binder,
                                     const ICollectionItemDataProvider& collectionItems,
                                     const ISeasonDataProvider& seasons, IMessageBrokerService& broker)
    : _assets{assets}, _hud{std::move(hud)}, _binder{binder}, _collectionItems{collectionItems}, _seasons{seasons},
      _broker{broker}
{
}

void GoalsUIController::CreateGoals(const ItemProgresses& progresses)
{
    // A new object for each panel: whoever still holds the last episode's total keeps the old one,
    // so it must be asked for again.
    _total = std::make_shared<Episode::GoalTotalViewModel>(progresses);
    // Has to come before the goals are added, since it empties the map that AddGoal fills.
    RemovePanel();

    Node& source = _assets.GetAsset<Template>("GoalViewsContainer")->Root();
    _panel = Instantiate(source, _hud->BottomPanel->HostObject())->GetComponent<GoalViewsContainer>();
    // Stays hidden unless SlotFor meets a collection item below.
    _panel->GoalViewItemCollection->HostObject().SetActive(false);
    for (const auto& [itemId, progress] : progresses.Entries())
        AddGoal(itemId, progresses);

    _panel->ScrollRect->SetNormalizedPosition(Axis::Horizontal, 0);
    _binder.Bind(*_total, *_panel->FoundObjectsCount);
}

void GoalsUIController::SetupEpisode(const IEpisodeModel& model)
{
    const IEpisodeSettings& settings = *model.EpisodeSettings();
    const SheetRow<ISeasonData> season = _seasons.GetSeasonData(settings.SeasonID(), settings.GameModeType());
    // A season localized as "Winter" and episode number 3 give "Winter: Episode 3".
    _panel->EpisodeName->SetText(fmt::format("{}: Episode {}", season->Localization(), settings.EpisodeNumber()));
}

Ref<IGoalViewItem> GoalsUIController::TryGetViewByItemId(const std::string& itemId) const
{
    // An unknown id gives an empty pair, and so a null slot.
    return Find(itemId).Slot;
}

std::shared_ptr<GoalViewModel> GoalsUIController::TryGetViewModelByItemId(const std::string& itemId) const
{
    return Find(itemId).ViewModel;
}

void GoalsUIController::ScrollToGoal(const IGoalViewItem& slot)
{
    // The collection's slot is always in sight, and no scrolling would bring it into the view.
    const Ref<RectTransform> target = slot.BGRectTransform();
    if (_panel && target->HostObject().IsUnder(*_panel->ItemsRoot))
        ScrollToEnsureFullyVisibleAnimatedHorizontal(_panel->ScrollRect, target, ScrollTime, ScrollPadding);
}

void GoalsUIController::RemovePanel()
{
    // Cleared before the message goes out, so a subscriber that looks up a goal finds none instead
    // of a slot of the old panel.
    _goals.clear();
    // The member is emptied first, so ScrollToGoal does nothing from here on until the new panel
    // is set. Before the first episode there is no panel, and no message is sent.
    if (const Ref<GoalViewsContainer> panel = std::exchange(_panel, nullptr))
    {
        // Hidden too, or it would show through the new one for its last frame.
        panel->HostObject().SetActive(false);
        panel->HostObject().Destroy();
        _broker.Publish(MessageGoalsContainerDestroyed{});
    }
}

void GoalsUIController::AddGoal(const std::string& itemId, const ItemProgresses& progresses)
{
    const Goal goal{std::make_shared<GoalViewModel>(GoalModel{itemId}, progresses), SlotFor(itemId)};
    // The id "cup" takes the sprite "cup_ui".
    goal.Slot->Icon()->SetSprite(_assets.GetAsset<Sprite>(itemId + "_ui"));
    _goals[itemId] = goal;
    _binder.Bind(*goal.ViewModel, goal.Slot);
}

Ref<GoalViewItem> GoalsUIController::SlotFor(const std::string& itemId)
{
    // An ordinary item gets a slot of its own among the scrolled ones. A collection item takes the
    // single slot that the panel already has outside them, which is only switched on.
    if (!_collectionItems.TryGetByFieldItemID(itemId))
        return Instantiate(*_panel->GoalViewItemPrefab, *_panel->ItemsRoot);

    _panel->GoalViewItemCollection->HostObject().SetActive(true);
    return _panel->GoalViewItemCollection;
}

GoalsUIController::Goal GoalsUIController::Find(const std::string& itemId) const
{
    // Uses find because operator[] would add an empty goal for each unknown id, and is not
    // available on a const map.
    const auto found = _goals.find(itemId);
    return found != _goals.end() ? found->second : Goal{};
}
}
