/*
 * Declares the common course of the lessons on a chapter's play button, and the two lessons built
 * on it. The base's Execute is final and fixes the order: Prepare, then the lookups, then
 * WaitUser. The derived classes fill in these steps and name the chapter, while the overlay and
 * the button stay private to the base.
 */
#pragma once

#include "data/seasons/SeasonDataProvider.h"
#include "lobby/chapters/LastSeasonPanelClickedProvider.h"
#include "lobby/chapters/LobbySeasonsEntryPoint.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "tutorials/overlay/ITutorialViewRootController.h"
#include "tutorials/service/ITutorial.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Tutorials
{
/// A lesson on a chapter's play button. The button, the chapter's landmarks and its character stay bright.
class TutorialEpisodeButtonBase : public TutorialBase
{
public:
    Task<> Execute(CancellationToken token) final;

protected:
    TutorialEpisodeButtonBase(SharedTutorialData data, const ILobbyHudFacade& hud, ITutorialViewRootController& overlay,
                              ITouchLocker& touchLocker, ILobbySeasonPanelsController& map);

    /// Points at the button until it is pressed.
    virtual Task<> WaitUser(CancellationToken token);
    // Runs before Execute looks up the panel. It has to leave the play button in sight, as nothing
    // scrolls the map afterwards.
    virtual Task<> Prepare(CancellationToken token) = 0;
    // Must belong to the same chapter as SeasonData: Execute takes the button from this panel and
    // the character from that season.
    virtual Ref<ISeasonLobbyPanelView> Panel() const = 0;
    virtual SheetRow<ISeasonData> SeasonData() const = 0;

    Node& HomeScreen() const;
    // Scrolls to the chapter that SeasonData names, so that must be known by the time this is
    // called.
    Task<> ScrollToPanel();

    // Open to derived classes, unlike the references below, because a WaitUser of their own may
    // need the lock.
    ITouchLocker& TouchLocker;

private:
    const ILobbyHudFacade& _hud;
    ITutorialViewRootController& _overlay;
    ILobbySeasonPanelsController& _map;
    // Set by Execute after Prepare, and empty until then, so Prepare must reach the button through
    // Panel.
    Ref<Button> _button;
};

/// Has the first chapter started.
class TutorialEpisodeButton final : public TutorialEpisodeButtonBase
{
public:
    TutorialEpisodeButton(SharedTutorialData data, const ILobbyHudFacade& hud, ITutorialViewRootController& overlay,
                          ITouchLocker& touchLocker, ILobbySeasonPanelsController& map,
                          const ISeasonDataProvider& seasons)
        : TutorialEpisodeButtonBase{std::move(data), hud, overlay, touchLocker, map}, _seasons{seasons}
    {
    }

private:
    Task<> Prepare(CancellationToken token) override;
    Ref<ISeasonLobbyPanelView> Panel() const override;
    // The first Classic season in the list. With no seasons there, at(0) throws instead of reading
    // past the end.
    SheetRow<ISeasonData> SeasonData() const override { return _seasons.All(GameModeType::Classic).at(0); }

    const ISeasonDataProvider& _seasons;
};

/// Answers the first press on a chapter whose story is over, and says what the button does from now on.
class TutorialEpisodeButtonStandard final : public TutorialEpisodeButtonBase
{
public:
    TutorialEpisodeButtonStandard(SharedTutorialData data, const ILobbyHudFacade& hud,
                                  ITutorialViewRootController& overlay, ITouchLocker& touchLocker,
                                  ILobbySeasonPanelsController& map, const ILobbySeasonPanelViewProvider& panels,
                                  const ILastSeasonPanelClickedProvider& lastClicked)
        : TutorialEpisodeButtonBase{std::move(data), hud, overlay, touchLocker, map}, _panels{panels},
          _lastClicked{lastClicked}
    {
    }

private:
    // Replaces the base's version without calling it, so no hand is shown and no press on the
    // button is awaited.
    Task<> WaitUser(CancellationToken token) override;
    // Hands on the scroll's own task, without first testing whether the button is in sight as
    // TutorialEpisodeButton does.
    Task<> Prepare(CancellationToken) override { return ScrollToPanel(); }
    // Looked up by season, not by place on the screen, since the chapter last pressed need not be
    // the first.
    Ref<ISeasonLobbyPanelView> Panel() const override { return _panels.Get(*SeasonData()); }
    SheetRow<ISeasonData> SeasonData() const override;

    const ILobbySeasonPanelViewProvider& _panels;
    // Read again on each call of SeasonData, as the lesson keeps no copy of the chapter.
    const ILastSeasonPanelClickedProvider& _lastClicked;
};
}
