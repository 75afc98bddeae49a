#pragma once

#include "engine/base/Seconds.h"
#include "engine/ui/Graphic.h"

namespace Vasker::Engine
{
struct FieldValue;

/// Bounds between which each particle draws its own number. Written as both, or as one number for no spread.
struct RandomRange
{
    float Min = 0;
    float Max = Min;
};

void ParseField(std::string_view text, RandomRange& range);
FieldValue InspectField(RandomRange range);

/// Throws out copies of a sprite inside a canvas. They stay where they are when the emitter moves on, unless it
/// is `carrying` them.
///
/// Lengths are in the units of the root canvas, whatever the emitter's own scale. The particles are gone once the
/// emitter stops running.
class ParticleEmitter final : public Graphic, public ILateUpdatable
{
public:
    ParticleEmitter() { SetRaycastTarget(false); }

    /// Also for the particles in the air. Without a sprite nothing is drawn.
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Starts emitting, with the burst, from wherever the emitter stands at its next late update.
    void Play();

    /// The particles in the air live on.
    void Stop() { _isEmitting = false; }

private:
    struct Particle
    {
        Vector2 Position;
        Vector2 Velocity;
        float Size;
        float Spin;
        float Lifetime;
        float Age = 0;
    };

    void DeclareFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;

    /// From the space in which the particles are kept.
    Affine CanvasToWorld() const;
    void Age(float seconds);
    void EmitFor(float seconds);
    void EmitAlong(Vector2 from, Vector2 to, float due, float& owed);
    void Emit(Vector2 position);

    Ref<Sprite> _sprite;
    bool _playsOnEnable = true;
    bool _isCarrying = false;

    /// How long it emits; absent for ever.
    std::optional<Seconds> _duration;
    int _burst = 0;
    float _perSecond = 0;

    /// One particle for each such distance that the emitter moves; 0 for none.
    float _spacing = 0;
    int _maxParticles = 100;

    /// Seconds.
    RandomRange _lifetime{1};
    RandomRange _speed;

    /// Degrees counter-clockwise from rightwards, and the width of the fan around that.
    float _direction = 90;
    float _spread = 360;

    /// Downwards.
    float _gravity = 0;

    /// Of the sprite's longer side.
    RandomRange _size{64};

    /// The factor that the size has reached when the particle ends.
    float _endScale = 1;

    /// Degrees a second.
    RandomRange _spin;

    /// The last fraction of its life, in which a particle fades out.
    float _fade = 0.3f;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    Seconds _emittedFor{};

    /// Absent until the burst is out.
    std::optional<Vector2> _lastPosition;

    /// Fractions of a particle, carried from frame to frame.
    float _owedForTime = 0;
    float _owedForDistance = 0;
};
}
