/*
 * Taps the field at given places and checks what answers: items are found, producers produce,
 * animals make their sound, and bare ground reports a wrong tap. Most tests collect the published
 * messages in the order they arrive, so both the order and the number of answers count.
 */
#include "engine/animation/Animator.h"
#include "episode/items/ItemMessages.h"
#include "episode/wrongtaps/MessageWrongTap.h"
#include "support/FieldTest.h"

namespace Vasker::Episode
{
namespace
{
using testing::ElementsAre;

using Taps = FieldTest;

TEST_F(Taps, CountUpToTwentyPixelsFromThePress)
{
    Play(ItemAt("cup", "0 0"));
    // The longer way has to come first: 20.5 pixels must leave the item unfound, so that 20 pixels
    // can then find the same one.
    for (const auto& [way, isTap] : {std::pair{20.5f, false}, std::pair{20.0f, true}})
    {
        Finger.Down({260, 480});
        Finger.MoveTo({260 + way, 480});
        Finger.Up();
        EXPECT_EQ(IsFound(0), isTap) << way;
    }
}

TEST_F(Taps, ReachEverythingUnderTheFingerOnceFromTheBack)
{
    // The four overlap under the finger. One tap gives one event for each, in the order they were
    // placed, and no wrong tap among them.
    Play(ProducerAt("key", "0 0", "MoveToPoint") + ItemAt("cup", "0.1 0") + ItemAt("jug", "0.2 0") +
         ItemAt("pot", "0.3 0"));
    std::vector<std::string> events;
    On<MessageItemFound>([&](const auto& message) { events.push_back(message.SearchedItemModel->ID()); });
    On<EpisodeItemProducedMessage>([&](const auto&) { events.push_back("produced"); });
    On<MessageWrongTap>([&](const auto&) { events.push_back("wrong"); });

    TapAt({0.2f, 0});
    EXPECT_THAT(events, ElementsAre("produced", "cup", "jug", "pot"));
}

TEST_F(Taps, AreWrongOnlyOnBareGround)
{
    Play(ProducerAt("key", "0 0") + R"(<Node position="2 0"><DecorViewInteractableWithSound ID="sound_cat"/>
        <BoxCollider2D size="1 1"/></Node><Node position="4 0"><Tappable/><BoxCollider2D size="1 1"/></Node>)");
    int wrongTaps = 0;
    On<MessageWrongTap>([&](const auto&) { ++wrongTaps; });
    // The producer at 0 is tapped twice, so a second tap on it must not count as wrong either. The
    // pause lets the answer to one tap play out before the next.
    for (const float x : {0.0f, 0.0f, 2.0f, 4.0f})
    {
        TapAt({x, 0});
        RunFor(1s);
    }
    EXPECT_EQ(wrongTaps, 0);

    TapAt({-3, 0});
    EXPECT_EQ(wrongTaps, 1);
}

TEST_F(Taps, StillWorkAfterAFailureFurtherDown)
{
    Play(ItemAt("cup", "0 0") + ItemAt("jug", "0 0"));
    const auto fail = [] { throw std::runtime_error{"broken"}; };
    // Take(1) makes only the first tap fail. The failure keeps that tap from reaching the second
    // item, but the next tap must get through to it.
    View(0).GetComponent<TapsHandler>()->Clicked().Take(1).Subscribe(fail).AddTo(Scope);
    TapAt({0, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_FALSE(IsFound(1));

    TapAt({0, 0});
    EXPECT_TRUE(IsFound(1));
}

TEST_F(Taps, MakeAnAnimalAnswerOnceForEachAnimation)
{
    Play(R"(<Node name="Cat"><BoxCollider2D size="1 1"/><DecorViewInteractableWithSound ID="sound_cat"/>
        <Node><Animator start="Idle"><State name="Idle" length="3" loop="true"/><State name="Tap" length="0.5" next="Idle"/>
        </Animator></Node></Node>)");
    std::vector<std::string> sounds;
    On<IMessagePlacement>([&](const auto& message) { sounds.emplace_back(message.Placement()); });

    TapAt({0, 0});
    EXPECT_EQ(ActiveScene().FindComponent<Animator>()->CurrentState().Name, "Tap");
    // The Tap animation lasts 0.5 seconds. At 0.4 the second tap stays silent; at 0.55 the
    // animator is back in Idle and the third is answered.
    RunFor(0.4s);
    TapAt({0, 0});
    EXPECT_THAT(sounds, ElementsAre("sound_cat"));

    RunFor(0.15s);
    TapAt({0, 0});
    EXPECT_THAT(sounds, ElementsAre("sound_cat", "sound_cat"));
}
}
}
