#pragma once

#include "engine/base/Math.h"

namespace Vasker::Engine
{
struct FieldValue;

enum class Shading
{
    /// The texture times the vertex colour.
    Default,
    /// The same, added to what lies below.
    Additive,
    /// A distance field filled with the vertex colour.
    Text,
    /// Default, with a band of light across it.
    Shine,
    /// A sketch of the picture: a line along the inside of its edge and on its dark strokes, around a faint fill.
    Contour
};

/// How a texture becomes colour on the screen. A template writes one as
///
///     default | additive | text | contour COLOR WIDTH | shine COLOR WIDTH POSITION DEGREES
struct Material
{
    static constexpr Material Additive() { return {Shading::Additive}; }

    /// `growth` moves the edge outwards by that fraction of DistanceSpread, which is how an outline is drawn.
    static constexpr Material Text(float growth = 0) { return {Shading::Text, {}, growth}; }

    /// `width` is in the graphic's own units.
    static constexpr Material Contour(Color line, float width) { return {Shading::Contour, line, width}; }

    /// The band travels `degrees` counter-clockwise from rightwards. It is just outside the mesh at `position` 0 and
    /// again at 1. `width` is a fraction of the mesh's extent that way, and the light's alpha is its strength.
    static constexpr Material Shine(Color light, float width, float position, float degrees)
    {
        return {Shading::Shine, light, width, position, degrees};
    }

    bool operator==(const Material&) const = default;

    Shading Kind = Shading::Default;

    /// Of the contour or the light.
    Color Accent;
    float Width = 0;
    float Position = 0;
    float Degrees = 0;
};

void ParseField(std::string_view text, Material& value);
FieldValue InspectField(const Material& value);
}
