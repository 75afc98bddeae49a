/*
 * Builds the chapters' map. Each panel found under the root is matched by its id to a season, gets
 * a model and a view model, and is bound to them; the view is then centred on the last unlocked
 * panel. Initialize fills the maps that the other methods read, so before it Get throws and
 * scrolling does nothing.
 */
#include "lobby/chapters/LobbySeasonsEntryPoint.h"

#include "core/extensions/ScrollRectExtensions.h"
#include "core/utils/UIGradient.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"

namespace Vasker::Lobby
{
namespace
{
constexpr Seconds ScrollDuration = 0.25s;

/// Counts on the content's pivot being on its bottom edge.
void CentreOn(const Ref<ScrollRect>& scroll, const RectTransform& panel)
{
    if (!scroll || !scroll->Content())
        return;

    const RectTransform& content = *scroll->Content();
    const float viewHeight = scroll->Viewport()->Size().y;
    // The panel's centre, as a height above the content's bottom edge.
    const float y = content.Transform().InverseTransformPoint(panel.WorldPointAt(Vector2{0.5f})).y;
    // For content 3000 high in a view of 1000, a centre at 1700 gives (1700 - 500) / 2000 = 0.6. A
    // centre at 300 gives -0.1, which is clamped to 0. The lower limit of 1 keeps content no
    // taller than the view from dividing by zero or a negative number.
    const float position = (y - viewHeight / 2) / std::max(content.Size().y - viewHeight, 1.0f);
    scroll->SetNormalizedPosition(Axis::Vertical, std::clamp(position, 0.0f, 1.0f));
}

/// The gradient is the mist over the locked chapters. The template has it just above the first.
void RaisePast(const Ref<UIGradient>& gradient, std::span<RectTransform* const> panels)
{
    if (!gradient)
        return;

    RectTransform& mist = *gradient->Transform().Rectangle();
    // The heights add up: two panels of 400 raise the mist by 800.
    for (const RectTransform* panel : panels)
        mist.SetAnchoredPosition(mist.AnchoredPosition() + Vector2{0, panel->Size().y});
}
}

LobbySeasonsEntryPoint::LobbySeasonsEntryPoint(const ISeasonsCollectionsProvider& collections,
                                               const SeasonModel::Factory& modelFactory,
                                               const SeasonLobbyPanelViewModel::Factory& viewModelFactory,
                                               const SeasonLobbyBinder& binder)
    : _collections{collections}, _modelFactory{modelFactory}, _viewModelFactory{viewModelFactory}, _binder{binder}
{
}

void LobbySeasonsEntryPoint::Initialize(Node& root)
{
    // Kept for later scrolling, which looks up the scroll view under it again.
    _root = &root;
    std::vector<RectTransform*> unlocked;
    for (const auto& panel : root.GetComponentsInChildren<ISeasonLobbyPanelView>(Inactive::Include))
    {
        // A panel without a season gives a null model and is passed over; a locked one is bound
        // but not collected.
        if (const auto model = BindPanel(panel); model && model->IsSeasonUnlocked())
            unlocked.push_back(&panel->RectTransformPanel());
    }
    // Besides leaving nothing to centre on, an empty list would make subspan(1) below invalid.
    if (unlocked.empty())
        return;

    // The sizes and positions read below are right only after the layout has been rebuilt.
    CurrentEngine().Layout().RebuildAll();
    CentreOn(root.GetComponentInChildren<ScrollRect>(), *unlocked.back());
    // The first unlocked panel is left out, since the mist already starts above it.
    RaisePast(root.GetComponentInChildren<UIGradient>(), std::span{unlocked}.subspan(1));
}

Task<> LobbySeasonsEntryPoint::ScrollToEnsureVisibleFor(SheetRow<ISeasonData> season, float padding)
{
    if (const auto panel = _panels.find(season->ID()); panel != _panels.end())
    {
        co_await ScrollToEnsureFullyVisibleAnimatedVertical(
            _root->GetComponentInChildren<ScrollRect>(), &panel->second->RectTransformPanel(), ScrollDuration, padding);
    }
}

Ref<ISeasonLobbyPanelView> LobbySeasonsEntryPoint::Get(const ISeasonData& season) const
{
    const auto panel = _panels.find(season.ID());
    if (panel == _panels.end())
        throw KeyNotFound{"The map has no panel for the chapter '" + season.ID() + "'."};
    return panel->second;
}

void LobbySeasonsEntryPoint::Dispose()
{
    // Only the view models are ended here. The subscriptions made by the binder belong to the
    // views.
    for (const auto& [model, viewModel] : _viewModels)
        viewModel->Dispose();
}

std::shared_ptr<ISeasonModel> LobbySeasonsEntryPoint::BindPanel(const Ref<ISeasonLobbyPanelView>& panel)
{
    const std::string& seasonId = panel->SeasonId();
    const SheetRows<ISeasonData>& seasons = _collections.GetSeasonsCollection(GameModeType::Classic).DataById();
    // A panel with an unknown id is left unbound and enters neither map, so one bad id doesn't
    // stop the rest.
    if (!seasons.contains(seasonId))
    {
        Log::Warning("SeasonData not found for {}", seasonId);
        return nullptr;
    }

    const std::shared_ptr<ISeasonModel> model = _modelFactory.Create(seasons.at(seasonId));
    _viewModels[model] = _viewModelFactory.Create(model);
    _binder.Bind(*panel, _viewModels.at(model));
    // Keyed by id, so of two panels with the same id, the later one is found by Get.
    _panels[seasonId] = panel;
    return model;
}
}
