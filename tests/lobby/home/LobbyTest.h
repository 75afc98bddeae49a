#pragma once

#include "core/messages/MessageBroker.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "engine/di/SceneContainers.h"
#include "episode/ports/Launchers.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/dialogues/DialogueLaunchers.h"
#include "lobby/diary/IDiaryContentFactory.h"
#include "lobby/navigation/LobbyFeaturesList.h"
#include "lobby/ports/Tutorials.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "windows/shop/IShopContentFactory.h"

namespace Vasker::Lobby
{
using Lines = std::vector<std::string>;

/// The features around the lobby. It notes what is asked of them.
struct Neighbours final : IEpisodeLauncher,
                          IDialogueLobbySceneLauncher,
                          ITutorialLobbyLauncher,
                          ITutorialHandFactory,
                          IShopContentFactory,
                          IDiaryContentFactory
{
    void LaunchSeason(GameModeType, const std::string& season) override { Calls.push_back("launch " + season); }
    void LaunchSeasonInSameScene(GameModeType, const std::string&) override { FAIL(); }

    // Each takes a tenth of a second.
    Task<> TryPlay() override;
    Task<> TryLaunch(CancellationToken) override;
    Task<bool> TryLaunch(TutorialType type, CancellationToken) override;

    bool MustBeAutoShown(TutorialType) const override { return false; }
    Ref<Node> CreateHandCopy(RectTransform& parent, float angle) override;
    void Create(Node& root) override { Calls.push_back("fill " + root.Name()); }

    Lines TakeCalls() { return std::exchange(Calls, {}); }

    Lines Calls;
    bool DialogueFails = false;
    bool IsStandardLessonDue = true;
    Ref<Node> TappingHand;
};

/// The lobby's services on the game's own templates, with tables of their own: two episodes in the first chapter, one
/// in each other, and the last chapter not ready; and three collections, of which "toys" is too long for its row and
/// "food" has no main item.
class LobbyTest : public EngineTest
{
protected:
    LobbyTest();
    ~LobbyTest() override;

    /// Opens the scene anew, with those chapters unlocked too.
    void Enter(const Lines& unlocked = {});
    void Leave() { OpenScene("<Scene/>"); }
    void CompleteEpisodes(const std::string& season, int count);
    AllCollectionsUserModel& SavedCollections() const;

    template <class T>
    T& Service() const
    {
        return SceneContainers::Of(ActiveScene()).Resolve<T>();
    }

    /// The first active one.
    template <class T>
    Ref<T> Shown() const
    {
        return ActiveScene().FindComponent<T>();
    }

    /// By its path from the canvas.
    Ref<Node> Hud(std::string_view path) const;
    Ref<ISeasonLobbyPanelView> Panel(const std::string& season) const;
    Rect OnScreen(const Node& node) const;

    void Tap(Node& node) { Finger.Tap(Hand::At(&node)); }
    void TapTab(LobbyFeatureType feature);
    void ScrollTo(const std::string& season);
    void PressPlay(const std::string& season);

    Neighbours Around;
    Hand Finger{Device};

private:
    void InstallProject(Container& project);
    void LoadAssets();
};
}
