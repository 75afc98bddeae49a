/*
 * Steps particle emitters and shine effects through time and compares particle boxes, counts and
 * image materials with values worked out by hand. The emitter sits on a node turned by 40 degrees
 * and scaled by 3 under a root that stands for the canvas, so the expected boxes hold only if that
 * turn and scale don't reach the particles. RunFrames and RunFor move time on at 60 frames a
 * second.
 */
#include "AnimationTest.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/ShineEffect.h"
#include "engine/ui/Image.h"

namespace Vasker::Engine
{
namespace
{
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class Particles : public AnimationTest
{
protected:
    void BuildEmitter(const std::string& fields)
    {
        Root =
            Build("<Node size='1080 1920' scale='0.01'><Node scale='3' rotation='40'><ParticleEmitter sprite='coin' " +
                  fields + "/></Node></Node>");
        Emitter = Root->GetComponentInChildren<ParticleEmitter>();
    }

    /// In the canvas's units.
    std::vector<Rect> Boxes() const
    {
        // The mesh is in the emitter's own space. Going through the world back into the root's
        // space also takes out wherever the canvas has been moved.
        const Affine toCanvas = Root->LocalToWorld().Inverse() * Emitter->Transform().LocalToWorld();
        std::vector<Rect> boxes;
        for (const Quad& quad : Emitter->CurrentMesh().Quads())
            boxes.push_back({toCanvas.Apply(quad[0].Position), toCanvas.Apply(quad[2].Position)});
        return boxes;
    }

    Ref<Node> Root;
    Ref<ParticleEmitter> Emitter;
};

TEST_F(Particles, ABurstFliesFallsGrowsFadesAndEnds)
{
    BuildEmitter("burst='3' lifetime='2' speed='100' direction='0' spread='0' gravity='50' size='40' endScale='3' "
                 "fade='1'");
    // The first frame emits and the other 60 age the burst by one second, half its lifetime: x is
    // 100, y is -50 / 2 = -25, and a scale half way from 1 to 3 makes the size of 40 a width of
    // 80.
    RunFrames(61);
    ASSERT_THAT(Boxes(), SizeIs(3));
    const Rect box = Boxes()[0];
    EXPECT_THAT((std::array{box.Center().x, box.Center().y, box.Width(), box.Height()}),
                Pointwise(FloatNear(0.01f), {100, -25, 80, 40}));
    EXPECT_NEAR(Emitter->CurrentMesh().Quads()[0][0].Tint.A, 128, 1);

    Emitter->SetSprite(Star);
    RunFrames();
    EXPECT_EQ(Emitter->CurrentMesh().Parts()[0].Picture, Star);
    RunFor(1s);
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(Particles, AMovingEmitterLeavesAnEvenTrailThatGoesWithTheCanvas)
{
    BuildEmitter("spacing='100'");
    for (const float x : {1000, 1250, 1430})
    {
        Emitter->Transform().SetLocalPosition(Vector2{x, 0});
        // Cancels the emitter's x in the world, so only distance measured on the canvas gives this
        // trail. The 50 left over at 1250 count towards the next particle, at 1300.
        Root->SetLocalPosition(Vector2{-x, x} / 100.0f);
        RunFrames();
    }
    std::vector<float> trail;
    for (const Rect& box : Boxes())
        trail.push_back(box.Center().x);
    EXPECT_THAT(trail, Pointwise(FloatNear(0.1f), {1100, 1200, 1300, 1400}));
}

TEST_F(Particles, ACarryingEmitterTakesThemAlong)
{
    BuildEmitter("carrying='true' burst='1' lifetime='2' speed='100' direction='0' spread='0'");
    RunFrames(31);
    Emitter->Transform().SetLocalPosition(Vector2{300, 400});
    RunFrames(30);
    const Vector2 centre = Boxes().at(0).Center();
    EXPECT_THAT((std::array{centre.x, centre.y}), Pointwise(FloatNear(0.1f), {400, 400}));
}

TEST_F(Particles, EmitsAtItsRateBetweenPlayAndStopOrItsDurationUpToItsLimit)
{
    // One full duration emits ten, so the counts go 5, 5 + 10 = 15, then 25 cut to the limit of
    // 20.
    BuildEmitter("playOnEnable='false' perSecond='10' duration='1.05' lifetime='60' maxParticles='20'");
    const auto countAfter = [this](Seconds time) { return RunFor(time), Boxes().size(); };
    EXPECT_EQ(countAfter(1s), 0u);
    Emitter->Play();
    EXPECT_EQ(countAfter(0.55s), 5u);
    Emitter->Stop();
    EXPECT_EQ(countAfter(1s), 5u);
    Emitter->Play();
    EXPECT_EQ(countAfter(3s), 15u);
    Emitter->Play();
    EXPECT_EQ(countAfter(3s), 20u);

    Root->SetActive(false);
    Root->SetActive(true);
    EXPECT_EQ(countAfter(1s), 0u);
}

using Shine = AnimationTest;

TEST_F(Shine, GivesTheImageItsOwnMaterialBackHoweverTheSweepEnds)
{
    const Ref<Node> node = Build(R"(<Node><Image material="additive"/><ShineEffect duration="1"/></Node>)");
    const Material& material = node->GetComponent<Image>()->CurrentMaterial();
    const Ref<ShineEffect> shine = node->GetComponent<ShineEffect>();
    // Playing again in mid-sweep must not take the shine for the image's own material.
    // Deactivating comes last because nothing activates the node again.
    const std::function<void()> ends[] = {[&] { RunFor(0.5s); }, [&] { shine->Play(), RunFor(1s); },
                                          [&] { node->SetActive(false); }};
    for (const auto& end : ends)
    {
        shine->Play();
        RunFor(0.5s);
        EXPECT_EQ(material.Kind, Shading::Shine);
        EXPECT_NEAR(material.Position, 0.5f, 1e-3);
        end();
        EXPECT_EQ(material, Material::Additive());
    }
}

TEST_F(Shine, LoopsWithPausesByItself)
{
    const Ref<Node> node = Build(R"(<Node><ShineEffect loop="true" duration="1" pause="1"/></Node>)");
    RunFor(0.5s);
    for (const Shading expected : {Shading::Shine, Shading::Default, Shading::Shine, Shading::Default})
    {
        EXPECT_EQ(node->GetComponent<Image>()->CurrentMaterial().Kind, expected);
        RunFor(1s);
    }
}
}
}
