/*
 * Checks a sprite's layout and works out once its box, its texture coordinates and the part that
 * trimming left.
 */
#include "engine/render/Sprite.h"

namespace Vasker::Engine
{
Sprite::Sprite(std::string name, std::shared_ptr<Texture> atlas, const SpriteLayout& layout)
    : Asset{std::move(name)}, _atlas{std::move(atlas)}, _layout{layout}
{
    // Put as a negation so that NaN fails as well.
    if (!_atlas || !(layout.Size.x > 0 && layout.Size.y > 0 && layout.PixelsPerUnit > 0))
        throw std::invalid_argument{"The sprite \"" + Name() + "\" has no texture or no size"};

    const Vector2 units = layout.Size / layout.PixelsPerUnit;
    // 200 by 100 pixels at 100 to a unit, with a centred pivot, reach from (-1, -0.5) to (1, 0.5).
    _bounds = {-units * layout.Pivot, units * (1.0f - layout.Pivot)};
    _uv = _atlas->UvOf(layout.Region);
    _kept = {Vector2{layout.Trim.x, layout.Trim.y} / layout.Size,
             1.0f - Vector2{layout.Trim.z, layout.Trim.w} / layout.Size};
}
}
