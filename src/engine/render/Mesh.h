#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Vasker::Engine
{
struct Vertex
{
    Vector2 Position;
    Vector2 Uv;

    /// Not premultiplied.
    Color32 Tint;
};

/// The lower left, lower right, upper right and upper left corner. Either side of it is drawn.
using Quad = std::array<Vertex, 4>;

/// `uv` as Texture::UvOf gives it.
Quad MakeQuad(const Rect& box, const Rect& uv, Color32 tint);

/// The box around the vertices; an empty one for no quads.
Rect BoundsOf(std::span<const Quad> quads);

/// Quads in the order of their drawing. It keeps its memory when cleared, so building it anew allocates nothing.
class Mesh
{
public:
    /// A run of quads with one texture and material. With neither a sprite nor a texture it is a plain colour.
    struct Part
    {
        /// A part whose sprite has been released is not drawn.
        bool IsReleased() const { return !Picture && Picture != Ref<Sprite>{}; }

        /// Null for a plain colour.
        Texture* Source() const { return Picture ? Picture->Atlas().get() : Sheet.get(); }

        Ref<Sprite> Picture;
        std::shared_ptr<Texture> Sheet;
        Material Look;
        std::size_t FirstQuad = 0;
        std::size_t QuadCount = 0;
    };

    void Clear();

    // Each of these says what the next quads are drawn with. Saying the same again continues the part.

    /// An empty Ref that never had a sprite stands for a plain colour.
    void Use(const Ref<Sprite>& sprite, const Material& material);
    void Use(const std::shared_ptr<Texture>& texture, const Material& material);

    void Add(const Quad& quad);

    /// The whole of a live sprite, stretched over `box`, which `placement` then moves.
    void AddSprite(const Ref<Sprite>& sprite, const Material& material, const Rect& box, Color32 tint,
                   const Affine& placement = {});

    std::span<Quad> Quads() { return _quads; }
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const Quad> QuadsOf(const Part& part) const { return Quads().subspan(part.FirstQuad, part.QuadCount); }
    std::span<const Part> Parts() const { return _parts; }

    /// The box around all the vertices.
    Rect Bounds() const { return BoundsOf(_quads); }

    /// Ask the processor for what drawing reads, without waiting for it: the parts and the first quads, and once those
    /// have come, the parts' sprites.
    void PrefetchParts() const
    {
        __builtin_prefetch(_parts.data());
        __builtin_prefetch(_quads.data());
    }
    void PrefetchPictures() const
    {
        for (const Part& part : _parts)
            part.Picture.Prefetch();
    }

private:
    void Use(const Ref<Sprite>& sprite, const std::shared_ptr<Texture>& texture, const Material& material);

    std::vector<Quad> _quads;
    std::vector<Part> _parts;
};
}
