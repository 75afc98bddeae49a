#pragma once

#include "engine/base/Asset.h"
#include "engine/render/Texture.h"

namespace Vasker::Engine
{
/// Where a sprite lies in its texture, and its measures. Those are design pixels, however many texels stand for one.
struct SpriteLayout
{
    /// The texels of what is left after trimming.
    TexelBox Region;

    /// Before trimming.
    Vector2 Size;

    /// The sprite's origin, as fractions of Size from the lower left corner.
    Vector2 Pivot{0.5f};

    /// The left, bottom, right and top edges that a sliced image does not stretch.
    Vector4 Border;

    /// The transparent left, bottom, right and top margins that Region leaves out.
    Vector4 Trim;

    /// Design pixels to a world unit.
    float PixelsPerUnit = 100;

    /// Every texel of Region covers fully, so it is drawn without blending.
    bool IsOpaque = false;
};

/// A picture: a part of a texture, which it keeps alive.
class Sprite final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Sprite;

    Sprite(std::string name, std::shared_ptr<Texture> atlas, const SpriteLayout& layout);

    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }
    const SpriteLayout& Layout() const { return _layout; }

    /// In design pixels.
    Vector2 Size() const { return _layout.Size; }

    /// In world units, around the pivot, and with the trimmed margins.
    const Rect& Bounds() const { return _bounds; }

    /// Of the region, as Texture::UvOf gives it.
    const Rect& Uv() const { return _uv; }

    /// The part of `box` that the region covers when the whole sprite fills `box`.
    Rect Trimmed(const Rect& box) const { return {box.PointAt(_kept.Min), box.PointAt(_kept.Max)}; }

    /// Asks the processor for what drawing the sprite reads, without waiting for it.
    void PrefetchDrawing() const
    {
        __builtin_prefetch(&_bounds);
        __builtin_prefetch(&_kept);
        __builtin_prefetch(&_layout.IsOpaque);
    }

private:
    std::shared_ptr<Texture> _atlas;
    Rect _bounds;
    Rect _uv;

    /// What trimming has left, as fractions of the size.
    Rect _kept;
    SpriteLayout _layout;
};
}
