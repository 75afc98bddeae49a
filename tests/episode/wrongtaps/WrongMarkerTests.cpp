/*
 * Plays each type of wrong-tap marker on a freshly built node and samples its scale and alpha at
 * the start, at a turning point and after the end. The factory turns a type into a behaviour,
 * which WrongMarker then plays on its sprite renderer. Two further checks pin the exact error
 * texts.
 */
#include "episode/wrongtaps/WrongMarkerFactories.h"
#include "support/EngineTest.h"

namespace Vasker::Episode
{
namespace
{
using WrongMarkers = EngineTest;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(WrongMarkers, EachTypePlaysItsOwnAnimationAgainAfterBeingSwitchedOff)
{
    const struct
    {
        WrongMarkerType Type;
        float FirstScale;
        Seconds Turn;
        float ScaleAtTurn, LastAlpha;
    } cases[]{{WrongMarkerType::Default, 1, 0.3s, 1.1f, 1},
              {WrongMarkerType::CircleDecreasing, 0.8f, 0.1s, 0.6f, 0},
              {WrongMarkerType::CircleIncreasing, 0.5f, 0s, 0.5f, 0}};
    for (const auto& given : cases)
    {
        const Ref<Node> node = Build(R"(<Node><SpriteRenderer/><WrongMarker spriteRenderer="."/></Node>)");
        const auto alpha = [&] { return node->GetComponent<SpriteRenderer>()->CurrentColor().A; };
        // The second round reuses the node as the first left it. A circle ends at alpha 0, so Play
        // has to put alpha back to 1 and the scale back to FirstScale, or the replay would start
        // invisible.
        for (int round = 0; round < 2; ++round)
        {
            node->SetActive(true);
            node->GetComponent<WrongMarker>()->Play(WrongMarkerBehaviourFactory{}.Create(given.Type));
            EXPECT_FLOAT_EQ(node->LocalScale().x, given.FirstScale);
            EXPECT_FLOAT_EQ(alpha(), 1);
            RunFor(given.Turn);
            EXPECT_NEAR(node->LocalScale().x, given.ScaleAtTurn, 0.01);
            RunFor(1.1s);
            EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
            EXPECT_FLOAT_EQ(alpha(), given.LastAlpha);
            node->SetActive(false);
        }
    }
}

TEST_F(WrongMarkers, AMistakeInTheTypeOrTheTemplateIsNamed)
{
    const Ref<WrongMarker> bare = Build("<Node><WrongMarker/></Node>")->GetComponent<WrongMarker>();
    EXPECT_THAT([&] { bare->Play(std::make_shared<WrongMarkerIncrease>()); },
                ThrowsMessage<std::exception>(
                    StrEq("WrongMarkerIncrease animation behaviour for wrong marker circle requires sprite renderer")));
    // The value 7 has no named type, so the message can only give the number.
    EXPECT_THAT([] { WrongMarkerViewFactory::GetAddress(WrongMarkerType{7}); },
                ThrowsMessage<std::exception>(StrEq("Wrong marker type 7")));
}
}
}
