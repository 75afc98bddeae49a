/*
 * Emits, moves and draws sprite particles whose positions are kept in canvas space. Play only
 * resets the counters; the next LateUpdate lets out the burst. LateUpdate ages the particles in
 * the air before it emits new ones, so a new particle is first drawn at its birthplace, and then
 * marks the mesh dirty for BuildMesh. EmitFor works out what is due by time and by distance, with
 * a leftover fraction for each, and EmitAlong spreads that over the way moved.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/animation/Interpolate.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const Registered<ParticleEmitter> Registration;

float Draw(RandomRange range)
{
    return CurrentEngine().Chance().Range(range.Min, range.Max);
}
}

void ParseField(std::string_view text, RandomRange& range)
{
    const std::vector<float> bounds = ParseNumbers(text, 1, 2);
    range = {bounds.front(), bounds.back()};
}

FieldValue InspectField(RandomRange range)
{
    return InspectField(Vector2{range.Min, range.Max});
}

void ParticleEmitter::Play()
{
    _isEmitting = true;
    _emittedFor = {};
    // Arms the burst again, and keeps the next trail from starting where the last one ended.
    _lastPosition.reset();
    _owedForTime = _owedForDistance = 0;
}

void ParticleEmitter::DeclareFields(FieldList& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("sprite", _sprite).Add("playOnEnable", _playsOnEnable).Add("duration", _duration);
    fields.Add("carrying", _isCarrying);
    fields.Add("burst", _burst).Add("perSecond", _perSecond).Add("spacing", _spacing);
    fields.Add("maxParticles", _maxParticles).Add("lifetime", _lifetime);
    fields.Add("speed", _speed).Add("direction", _direction).Add("spread", _spread).Add("gravity", _gravity);
    fields.Add("size", _size).Add("endScale", _endScale).Add("spin", _spin).Add("fade", _fade);
}

void ParticleEmitter::OnEnable()
{
    _particles.reserve(std::max(_maxParticles, 0));
    if (_playsOnEnable)
        Play();
}

void ParticleEmitter::OnDisable()
{
    Stop();
    _particles.clear();
    MarkMeshDirty();
}

void ParticleEmitter::LateUpdate()
{
    // The frame in which the last particle dies still marks the mesh dirty, so the picture is
    // emptied before this return takes over.
    if (!_isEmitting && _particles.empty())
        return;

    const float seconds = FrameLoop::Current().DeltaTime();
    Age(seconds);
    if (_isEmitting)
        EmitFor(seconds);
    MarkMeshDirty();
}

void ParticleEmitter::BuildMesh(Mesh& mesh)
{
    if (!_sprite)
        return;

    // Brings the longer side to 1: 200 by 100 becomes 1 by 0.5, which Size then multiplies.
    const Vector2 shape = _sprite->Size() * DivideOrZero(1, std::max(_sprite->Size().x, _sprite->Size().y));
    const Affine canvasToLocal = Transform().LocalToWorld().Inverse() * CanvasToWorld();
    for (const Particle& particle : _particles)
    {
        const float spent = DivideOrZero(particle.Age, particle.Lifetime);
        // With a fade of 0.3, a particle at 0.85 of its life has opacity 0.15 / 0.3 = 0.5. A fade
        // of 0 isn't divided by, since Age removes particles before `spent` passes 1.
        const float opacity = spent > 1 - _fade ? (1 - spent) / _fade : 1;
        const Vector2 scale{particle.Size * Interpolate(1.0f, _endScale, spent)};
        const Color32 tint = Color32::From(CurrentColor() * Color{1, 1, 1, opacity});
        mesh.AddSprite(_sprite, CurrentMaterial(), Rect::Around({}, shape), tint,
                       canvasToLocal * Affine::From(particle.Position, particle.Spin * particle.Age, scale));
    }
}

Affine ParticleEmitter::CanvasToWorld() const
{
    // A root canvas is the outermost rectangle of its tree.
    Affine canvasToWorld;
    for (const Node* node = Transform().Parent(); node; node = node->Parent())
    {
        if (node->Rectangle())
            canvasToWorld = node->LocalToWorld();
    }
    // Only the origin is swapped, so carried particles keep the canvas's turn and scale. EmitFor
    // then sees the emitter stand still at zero, so `_spacing` brings forth nothing.
    if (_isCarrying)
        canvasToWorld.Origin = Transform().LocalToWorld().Origin;
    return canvasToWorld;
}

void ParticleEmitter::Age(float seconds)
{
    const Vector2 gained{0, -_gravity * seconds};
    for (Particle& particle : _particles)
    {
        // Half the gained speed makes the fall come out the same for short and long frames: from
        // rest with gravity 100, 0.1 s moves it by -0.5. The position goes first, as it needs the
        // old velocity.
        particle.Position += (particle.Velocity + gained / 2.0f) * seconds;
        particle.Velocity += gained;
        particle.Age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEmitter::EmitFor(float seconds)
{
    const Vector2 position = CanvasToWorld().Inverse().Apply(Transform().LocalToWorld().Origin);
    for (int count = _lastPosition ? 0 : _burst; count > 0; --count)
        Emit(position);
    const Vector2 last = std::exchange(_lastPosition, position).value_or(position);

    // The last frame counts just for what is left: at 0.95 s of a duration of 1 s, a frame of 0.1
    // s counts as 0.05 s.
    const Seconds emitting = _duration ? std::min(Seconds{seconds}, *_duration - _emittedFor) : Seconds{seconds};
    EmitAlong(last, position, _perSecond * static_cast<float>(emitting.count()), _owedForTime);
    EmitAlong(last, position, DivideOrZero(glm::distance(last, position), _spacing), _owedForDistance);

    _emittedFor += Seconds{seconds};
    _isEmitting = !_duration || _emittedFor < *_duration;
}

void ParticleEmitter::EmitAlong(Vector2 from, Vector2 to, float due, float& owed)
{
    // Spread over the way, so that a fast emitter leaves an even trail and no clumps.
    due = std::min(due, static_cast<float>(_maxParticles));
    // Starting with 0.25 owed and 2.5 due, `next` is 0.75 and 1.75, so two leave at 0.3 and 0.7 of
    // the way and 0.75 stays owed.
    for (float next = 1 - owed; next <= due; ++next)
        Emit(Interpolate(from, to, next / due));
    owed = std::fmod(owed + due, 1.0f);
}

void ParticleEmitter::Emit(Vector2 position)
{
    if (std::ssize(_particles) >= _maxParticles)
        return;

    const float degrees = _direction + Draw({-_spread / 2, _spread / 2});
    const Vector2 heading = Affine::From({}, degrees, Vector2{1}).AxisX;
    _particles.push_back({position, heading * Draw(_speed), Draw(_size), Draw(_spin), Draw(_lifetime)});
}
}
