#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace Vasker::Engine
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

enum class Axis
{
    Horizontal,
    Vertical
};

/// Widths come first wherever heights depend on them.
constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float& Along(Axis axis, Vector2& vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Along(Axis axis, const Vector2& vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The quotient, or 0 for a divisor of 0: what a collapsed axis maps back to.
constexpr float DivideOrZero(float dividend, float divisor)
{
    return divisor > 1e-20f || divisor < -1e-20f ? dividend / divisor : 0.0f;
}

/// Components from 0 to 1, not premultiplied.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

/// An axis-aligned box. y points up, so Min is the lower left corner.
struct Rect
{
    Vector2 Min;
    Vector2 Max;

    static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// The point that lies the given fractions of the way from Min to Max.
    Vector2 PointAt(Vector2 normalized) const { return Min + Size() * normalized; }

    // Inline, since drawing and hitting ask them of every sprite in every frame.
    bool Contains(Vector2 point) const
    {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Overlaps(const Rect& other) const
    {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane that keeps lines straight: where it takes the two unit vectors, and the origin.
struct Affine
{
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale);

    Vector2 ApplyToVector(Vector2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    Vector2 Apply(Vector2 point) const { return ApplyToVector(point) + Origin; }

    /// The smallest box around the image of a box.
    Rect Apply(const Rect& box) const
    {
        return Rect::Around(Apply(box.Center()), glm::abs(AxisX) * box.Width() + glm::abs(AxisY) * box.Height());
    }

    /// False when a scale of 0 has flattened the plane.
    bool IsInvertible() const;

    /// The way back. What a flattened map has lost comes back as 0, never as a NaN.
    Affine Inverse() const;

    /// The map that applies `inner` first and then this one.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }

    bool operator==(const Affine&) const = default;
};
}
