/*
 * Holds an element's margins, paddings, borders and corner radii as plain values, with setters
 * that give one value to all four sides or corners. A setter overwrites its whole group, so a side
 * that differs must be assigned afterwards. It returns the element it was given, so calls can be
 * chained.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Vasker::Core
{
/// The box around an element of a user interface. Measures are pixels.
struct ElementStyle
{
    template <class T>
    struct Sides
    {
        T Top{};
        T Right{};
        T Bottom{};
        T Left{};
    };

    // The corners go row by row, so a braced list has bottom left before bottom right, unlike the
    // clockwise order of Sides.
    struct Corners
    {
        float TopLeft = 0;
        float TopRight = 0;
        float BottomLeft = 0;
        float BottomRight = 0;
    };

    Sides<float> Margins;
    Sides<float> Paddings;
    Corners BorderRadii;
    Sides<float> BorderWidths;
    Sides<Color> BorderColors;
};

inline namespace ElementStyleExtensions
{
inline ElementStyle& SetMargins(ElementStyle& element, float margin)
{
    element.Margins = {margin, margin, margin, margin};
    return element;
}

inline ElementStyle& SetPaddings(ElementStyle& element, float padding)
{
    element.Paddings = {padding, padding, padding, padding};
    return element;
}

inline ElementStyle& SetBorderRadius(ElementStyle& element, float radius)
{
    element.BorderRadii = {radius, radius, radius, radius};
    return element;
}

inline ElementStyle& SetBorderSize(ElementStyle& element, float size)
{
    element.BorderWidths = {size, size, size, size};
    return element;
}

inline ElementStyle& SetBorderColor(ElementStyle& element, Color color)
{
    element.BorderColors = {color, color, color, color};
    return element;
}
}
}
