/*
 * Gathers textured quads into parts, each a run of neighbouring quads with the same sprite,
 * texture and material. Use opens a part or continues the last one, and Add counts each quad into
 * the last part, so Use has to come before the quads it is meant for.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

namespace Vasker::Engine
{
Quad MakeQuad(const Rect& box, const Rect& uv, Color32 tint)
{
    return {{{box.Min, uv.Min, tint},
             {{box.Max.x, box.Min.y}, {uv.Max.x, uv.Min.y}, tint},
             {box.Max, uv.Max, tint},
             {{box.Min.x, box.Max.y}, {uv.Min.x, uv.Max.y}, tint}}};
}

Rect BoundsOf(std::span<const Quad> quads)
{
    if (quads.empty())
        return {};

    // Starting from a real vertex and not from a default box keeps (0, 0) out of the bounds.
    Rect bounds{quads[0][0].Position, quads[0][0].Position};
    for (const Quad& quad : quads)
    {
        for (const Vertex& vertex : quad)
            bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

void Mesh::Clear()
{
    _quads.clear();
    _parts.clear();
}

void Mesh::Use(const Ref<Sprite>& sprite, const Material& material)
{
    Use(sprite, nullptr, material);
}

void Mesh::Use(const std::shared_ptr<Texture>& texture, const Material& material)
{
    Use(nullptr, texture, material);
}

void Mesh::Use(const Ref<Sprite>& sprite, const std::shared_ptr<Texture>& texture, const Material& material)
{
    // Only the last part is compared, because the drawing order must hold: sprites A, B, A make
    // three parts.
    const Part* last = _parts.empty() ? nullptr : &_parts.back();
    if (!last || last->Picture != sprite || last->Sheet != texture || last->Look != material)
        _parts.push_back({sprite, texture, material, _quads.size()});
}

void Mesh::Add(const Quad& quad)
{
    // Quads added before any Use get a default part, which is a plain colour.
    if (_parts.empty())
        _parts.emplace_back();
    _quads.push_back(quad);
    ++_parts.back().QuadCount;
}

void Mesh::AddSprite(const Ref<Sprite>& sprite, const Material& material, const Rect& box, Color32 tint,
                     const Affine& placement)
{
    Quad quad = MakeQuad(sprite->Trimmed(box), sprite->Uv(), tint);
    for (Vertex& vertex : quad)
        vertex.Position = placement.Apply(vertex.Position);
    Use(sprite, material);
    Add(quad);
}
}
