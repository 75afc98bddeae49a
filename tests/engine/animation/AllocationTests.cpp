/*
 * Runs an animator, a shine, particles and an endless tween together and requires that three
 * seconds of frames allocate nothing.
 */
#include "AnimationTest.h"
#include "engine/animation/Tweens.h"
#include "support/Allocations.h"

namespace Vasker::Engine
{
namespace
{
using IdleAnimations = AnimationTest;

TEST_F(IdleAnimations, AllocateNothing)
{
    const Ref<Node> node = Build(R"(<Node>
        <Animator start="Sway">
          <State name="Sway" next="Blink"><Track node="Face" move="0: 0 0; 0.3: 5 5" scale="0: 1; 0.2: 2"/></State>
          <State name="Blink"><Track node="Face" field="Image.sprite" keys="0: coin; 0.1: star"/></State>
          <Transition from="Blink" to="Sway" fade="0.1"/>
        </Animator>
        <Node name="Face"><Image/><ShineEffect loop="true" pause="0.1"/></Node>
        <Node><ParticleEmitter sprite="star" perSecond="30"/></Node>
    </Node>)");
    TweenScale(*node, 2, 0.3s).WithLoops(Endless, LoopKind::Yoyo).AddTo(Scope);
    // Starting up may allocate, so two frames pass before the counting begins.
    RunFrames(2);

    EXPECT_EQ(AllocationsOf([this] { RunFor(3s); }), 0);
}
}
}
