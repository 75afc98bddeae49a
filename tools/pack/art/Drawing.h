#pragma once

#include "engine/base/Math.h"
#include "pack/SourceFile.h"

namespace Vasker::Pack
{
/// What a folder, a file or one sprite may say of how it is drawn. Lengths are SVG pixels.
struct DrawingSettings
{
    /// False for a name that is no setting. Throws std::invalid_argument for a bad value.
    bool TrySet(std::string_view name, std::string_view value);

    /// Texels to the pixel.
    float Density = 2;
    /// Otherwise the pivot is the drawing's origin.
    bool IsCentred = false;
    /// With y pointing down. Without it, the sprite is as large as what is drawn.
    std::optional<Engine::Rect> Box;
    /// Left, bottom, right, top.
    Engine::Vector4 Border;
};

/// One sprite, cut out of its file with all that it uses, so that its neighbours can change without touching it.
struct Drawing
{
    /// A whole SVG document that shows `view` on `size` pixels.
    std::string Document(const Engine::Rect& view, Engine::Vector2Int size) const;

    std::string Name;
    Engine::SourcePlace Place;
    DrawingSettings Settings;
    /// The document after "<svg", without the attributes that give it a size.
    std::string Svg;
};

/// The sprites of an SVG file, each under the shared stylesheet. Throws MarkupError.
std::vector<Drawing> ReadDrawings(const SourceFile& file, const DrawingSettings& defaults,
                                  const std::string& stylesheet);
}
