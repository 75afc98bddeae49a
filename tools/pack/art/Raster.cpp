/*
 * Renders a drawing to texels, or takes them from the build cache, and keeps them compressed with
 * their size, box and opacity. A drawing with a box is rendered at just that box. One without is
 * measured, rendered with a wide margin and trimmed to its ink.
 */
#include "pack/art/Raster.h"

#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Sha256.h"
#include "pack/BuildCache.h"
#include "pack/art/AtlasPage.h"
#include "pack/art/SvgRenderer.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <cstring>

namespace Vasker::Pack
{
using Engine::Rect;
using Engine::TexelBox;
using Engine::Vector2;
using Engine::Vector2Int;

namespace
{
/// Pixels searched around the shapes, for what a blur has spread.
constexpr float BlurMargin = 32;

/// Transparent texels around the ink, so that its edge is filtered like any other.
constexpr int Rim = 1;

struct Picture
{
    Bitmap Texels;
    Rect Box;
};

void CheckFits(Vector2 size, float limit = AtlasPage::MaxSpriteSide)
{
    // Written as a negation so that a NaN fails as well.
    if (!(size.x <= limit && size.y <= limit))
    {
        throw std::runtime_error{
            fmt::format("{:.0f}x{:.0f} texels do not fit on a page; lower its data-density", size.x, size.y)};
    }
}

Picture RenderBox(const Drawing& drawing, const Rect& box)
{
    // A tiny box still gets one texel each way.
    const Vector2 size = glm::max(glm::round(box.Size() * drawing.Settings.Density), 1.0f);
    CheckFits(size);
    return {RenderSvg(drawing.Document(box, size), size), box};
}

Picture RenderInk(const Drawing& drawing)
{
    const float density = drawing.Settings.Density;
    // With a view of one pixel on one pixel, the measured box is in the drawing's own pixels.
    const Rect shapes = MeasureSvg(drawing.Document({{0, 0}, {1, 1}}, {1, 1}));
    CheckFits(shapes.Size() * density);

    // Both edges are snapped outwards to whole texels. At density 2, shapes from 0.3 to 10.2 give
    // -64 to 85, so 149 texels.
    const Vector2 first = glm::floor((shapes.Min - BlurMargin) * density);
    const Vector2 size = glm::ceil((shapes.Max + BlurMargin) * density) - first;
    // The margin may push a sprite that fits over the limit before it is trimmed, so this one is
    // looser. The trimmed size is checked again below.
    CheckFits(size, 2 * AtlasPage::MaxSpriteSide);
    const Bitmap whole = RenderSvg(drawing.Document({first / density, (first + size) / density}, size), size);

    const TexelBox ink = whole.InkBox();
    if (ink.Size.x == 0)
        throw std::runtime_error{"it draws nothing"};
    const TexelBox kept{ink.Origin - Rim, ink.Size + 2 * Rim};
    CheckFits(kept.Size);

    Bitmap trimmed{kept.Size};
    trimmed.Fill({{}, kept.Size}, whole, -kept.Origin);
    // The corner is counted from the drawing's origin in texels, then divided back into pixels, so
    // the box covers exactly the texels kept.
    const Vector2 corner = first + Vector2{kept.Origin};
    return {std::move(trimmed), {corner / density, (corner + Vector2{kept.Size}) / density}};
}
}

Raster::Raster(const Drawing& drawing, BuildCache& cache)
{
    const DrawingSettings& settings = drawing.Settings;
    // The key holds what Make's picture depends on. Density is written out because a drawing
    // without a box shows it nowhere else, and the size is left at zero. Pivot and border are not
    // in it, as rendering ignores them.
    const std::string inputs =
        fmt::format("{} {}", settings.Density, drawing.Document(settings.Box.value_or(Rect{}), {}));
    const std::string made = cache.Get(Product::Sprite, inputs, [&] { return Make(drawing); });

    // The string's bytes need not be aligned for Facts, so they are copied out. The layout must
    // match what Make writes.
    std::memcpy(&_facts, made.data(), sizeof _facts);
    _texels = made.substr(sizeof _facts);
    _hash = Engine::Sha256(_texels);
}

Bitmap Raster::Unpack() const
{
    return {Size(), Engine::Decompress(_texels, Engine::Pixels{.Size = Size()}.TotalBytes())};
}

std::string Raster::Make(const Drawing& drawing)
{
    try
    {
        const Picture picture = drawing.Settings.Box ? RenderBox(drawing, *drawing.Settings.Box) : RenderInk(drawing);
        const Facts facts{picture.Texels.Size(), picture.Box, picture.Texels.IsOpaque()};
        return std::string{reinterpret_cast<const char*>(&facts), sizeof facts} +
               Engine::Compress(picture.Texels.Bytes());
    }
    catch (const std::runtime_error& error)
    {
        throw Engine::MarkupError{drawing.Place, fmt::format("{}: {}", drawing.Name, error.what())};
    }
}
}
