/*
 * Covers the characters on the lobby map, who speak in a bubble when tapped, and the pool that
 * lends out their views. The fixture enters the lobby in its constructor, so a test starts with
 * the map open. OnMap finds a character by ID, TapOn presses it and Said collects the texts of the
 * bubbles then found under the canvas.
 */
#include "LobbyTest.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/characters/Character2DViewsPoolManager.h"
#include "lobby/map/LobbyCharactersPhrasesPlayer.h"

#include <glm/geometric.hpp>

#include <set>

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

struct CharacterTest : LobbyTest
{
    CharacterTest() { Enter(); }

    // Gives null for an unknown ID. BoundsOf and TapOn use the result unchecked, so they need a
    // character that is on the map.
    Ref<Character2DView> OnMap(std::string_view id) const
    {
        for (const auto& view : Hud("Screens")->GetComponentsInChildren<Character2DView>())
        {
            if (view->CharacterData.CharacterID == id)
                return view;
        }
        return nullptr;
    }

    Rect BoundsOf(std::string_view id) const { return OnMap(id)->HostObject().GetComponent<BoxCollider2D>()->Bounds(); }
    void TapOn(std::string_view id) { Tap(OnMap(id)->HostObject()); }

    Lines Said() const
    {
        Lines texts;
        for (const auto& bubble : Hud(".")->GetComponentsInChildren<BubbleView>())
            texts.push_back(bubble->Text().Text());
        return texts;
    }
};

TEST_F(CharacterTest, ABubbleStandsAtTheCornerThatFacesTheMiddle)
{
    TapOn("alice");
    EXPECT_LT(glm::distance(Vector2{Shown<BubbleView>()->Transform().Position()}, BoundsOf("alice").PointAt({1, 1})),
              0.01f);

    TapOn("bramble");
    // A negative x scale mirrors the view, so bramble faces the other way from alice and the
    // bubble moves from the upper right corner of the bounds to the upper left.
    EXPECT_LT(OnMap("bramble")->Transform().LocalScale().x, 0);
    EXPECT_LT(glm::distance(Vector2{Shown<BubbleView>()->Transform().Position()}, BoundsOf("bramble").PointAt({0, 1})),
              0.01f);
}

TEST_F(CharacterTest, OneSpeaksAtATimeForFiveSeconds)
{
    TapOn("alice");
    RunFor(3s);
    TapOn("bramble");
    // Alice's five seconds would end 2 s into this run, so her timer must not close bramble's
    // bubble. That one is still there 4.8 s after its own tap and gone at 5.1 s.
    RunFor(4.8s);
    EXPECT_THAT(Said(), ElementsAre("Buns"));
    RunFor(0.3s);
    EXPECT_THAT(Said(), IsEmpty());

    // The set merges repeats and sorts them, so the match means that both of alice's phrases came
    // up and that no tap gave an empty or a double bubble.
    std::set<Lines> heard;
    for (int taps = 0; taps < 20; ++taps)
    {
        TapOn("alice");
        heard.insert(Said());
    }
    EXPECT_THAT(heard, ElementsAre(Lines{"Hello"}, Lines{"Home at last"}));

    // The table spells this speaker "Marlow", and IDs are matched by case, so he stays silent.
    TapOn("marlow");
    EXPECT_THAT(Said(), IsEmpty());

    // The lobby goes while a bubble is open, and the run lasts past its five seconds, so that its
    // end comes without a scene to act on.
    TapOn("alice");
    Leave();
    RunFor(6s);
}

TEST_F(CharacterTest, ABubbleStaysOnTheScreenWhereverItsSpeakerIs)
{
    const Rect screen{{0, 0}, {540, 960}};
    for (const Vector2& place : {Vector2{5, 9}, {-7, -14}})
    {
        OnMap("alice")->Transform().SetPosition(place);
        // The message is published directly because a speaker moved off the screen could not be
        // tapped.
        Service<IMessageBrokerService>().Publish(
            MessageLobbyMapCharacterClicked{.CharacterID = "alice", .View = OnMap("alice")});
        RunFrames();

        // The intersection equals the body just when the whole body is on the screen.
        const Rect body = OnScreen(*Shown<BubbleView>()->Transform().Find("Body"));
        EXPECT_EQ(screen.Intersection(body), body);
    }
}

TEST_F(CharacterTest, ThePoolHandsBackEachCharactersOwnViewAsNewButNeverADestroyedOne)
{
    auto& pool = Service<ICharacter2DViewsPoolManager>();
    const Ref<Node> stage = Hud("Front")->CreateChild("Stage");
    const Ref<Character2DView> fern = pool.Rent({"fern"}, *stage);
    const auto sprite = fern->HostObject().GetComponentInChildren<SpriteRenderer>();
    // Mask and scale are changed on purpose: a view that comes back from the pool must have lost
    // both changes. Renting otto in between shows that views are kept apart by character.
    sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    fern->Transform().SetLocalScale(3);
    pool.Return(fern);

    EXPECT_FALSE(fern->IsRunning());
    EXPECT_EQ(pool.Rent({"otto"})->CharacterData.CharacterID, "otto");
    ASSERT_EQ(pool.Rent({"fern"}), fern);
    EXPECT_TRUE(fern->IsRunning());
    EXPECT_EQ(fern->Transform().LocalScale(), Vector3{1});
    EXPECT_EQ(sprite->MaskInteraction(), SpriteMaskInteraction::None);

    pool.Return(fern);
    // The stage that fern was first rented onto dies while the view is back in the pool. The next
    // Rent must still give a view whose animator runs.
    stage->DestroyImmediate();
    const Ref<Character2DView> another = pool.Rent({"fern"});
    EXPECT_TRUE(another->Animator->IsRunning());

    pool.Return(another);
    pool.Clear();
    RunFrames();
    // A Ref tests false once its object is destroyed, so this shows that Clear destroyed the idle
    // view.
    EXPECT_FALSE(another);
}
}
}
