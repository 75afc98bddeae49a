/*
 * Draws a sprite or a plain colour as one quad, or as up to nine slices, and tells layout the
 * sprite's native size. BuildMesh picks the form; for slices, CutsAlong works out four lines on
 * each axis, and AddSlices pairs them into corners and texture coordinates. A change of sprite or
 * field puts both mesh and layout out of date.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const Registered<Image> Registration;

/// A line between slices: where it is in the rectangle, and how far through the sprite's region.
struct Cut
{
    float Position;
    float Fraction;
};

/// The four lines across one axis.
std::array<Cut, 4> CutsAlong(int axis, const Rect& box, const SpriteLayout& layout)
{
    const float size = layout.Size[axis];
    const float low = layout.Border[axis];
    const float high = layout.Border[axis + 2];
    const float length = box.Size()[axis];

    // Borders that do not fit shrink until they meet.
    const float borderScale = std::min(DivideOrZero(length, low + high), 1.0f);
    const float middle = size - low - high;
    // What remains for the middle once the borders are placed; it comes to 0 when they had to
    // shrink.
    const float stretchedMiddle = length - (low + high) * borderScale;
    const float keptFrom = layout.Trim[axis];
    const float keptTo = size - layout.Trim[axis + 2];

    // Turns a sprite pixel into a cut. With size 100, borders of 20, no trim and a box of 200 from
    // 0, the lines fall at 0, 20, 180 and 200, with fractions 0, 0.2, 0.8 and 1. In a box of 20
    // they fall at 0, 10, 10 and 20.
    const auto cutAt = [&](float pixel, float side) {
        // Trimmed pixels are not in the region, so a line there moves inwards: with 10 trimmed
        // from the low side, the first cut starts at pixel 10 with fraction 0.
        pixel = std::clamp(pixel, keptFrom, keptTo);
        const float inMiddle = std::max(std::min(pixel, size - high) - low, 0.0f);
        // Where the borders meet, the line between them is what stretches.
        const float throughMiddle = middle > 0 ? inMiddle / middle : side;
        return Cut{box.Min[axis] + (pixel - inMiddle) * borderScale + throughMiddle * stretchedMiddle,
                   DivideOrZero(pixel - keptFrom, keptTo - keptFrom)};
    };
    // The side matters only without a middle: size 40 with borders of 20, drawn 100 long, puts
    // both inner lines at pixel 20 but at positions 20 and 80.
    return {cutAt(0, 0), cutAt(low, 0), cutAt(size - high, 1), cutAt(size, 1)};
}
}

void Image::SetSprite(Ref<Sprite> sprite)
{
    _sprite = std::move(sprite);
    OnFieldsChanged();
}

void Image::SetNativeSize()
{
    if (!_sprite)
        return;
    RectTransform& rectangle = Rectangle();
    // With both anchors at one point, the size delta alone makes up the size.
    rectangle.SetAnchors(rectangle.AnchorMin(), rectangle.AnchorMin());
    rectangle.SetSizeDelta(NativeSize());
}

LayoutRequest Image::Measure(Axis axis)
{
    // A sliced image suits any length, so it leaves the request empty.
    return _sprite && !_isSliced ? LayoutRequest{.Preferred = Along(axis, NativeSize())} : LayoutRequest{};
}

void Image::DeclareFields(FieldList& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("sprite", _sprite).Add("sliced", _isSliced).Add("preserveAspect", _preservesAspect);
}

void Image::OnFieldsChanged()
{
    Graphic::OnFieldsChanged();
    MarkLayoutDirty(*this);
}

void Image::BuildMesh(Mesh& mesh)
{
    const Rect& box = Rectangle().LocalRect();
    if (box.IsEmpty())
        return;

    const Color32 color = Color32::From(CurrentColor());
    mesh.Use(_sprite, CurrentMaterial());
    if (!_sprite)
        mesh.Add(MakeQuad(box, {}, color));
    else if (_isSliced)
        AddSlices(mesh);
    else
        mesh.AddSprite(_sprite, CurrentMaterial(), _preservesAspect ? FittedBox() : box, color);
}

Rect Image::FittedBox() const
{
    // The smaller scale fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle becomes 100 by
    // 100. Measured from the pivot, it spans 0 to 100 across when pivot x is 0.
    const Vector2 scales = Rectangle().Size() / _sprite->Size();
    const Vector2 size = _sprite->Size() * std::min(scales.x, scales.y);
    return {-size * Rectangle().Pivot(), size * (1.0f - Rectangle().Pivot())};
}

void Image::AddSlices(Mesh& mesh) const
{
    const auto columns = CutsAlong(0, Rectangle().LocalRect(), _sprite->Layout());
    const auto rows = CutsAlong(1, Rectangle().LocalRect(), _sprite->Layout());
    const auto cornerAt = [&](int x, int y) { return Vector2{columns[x].Position, rows[y].Position}; };
    const auto uvAt = [&](int x, int y) { return _sprite->Uv().PointAt({columns[x].Fraction, rows[y].Fraction}); };

    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            // A missing border or a squeezed-out middle gives slices without area, which are left
            // out.
            if (const Rect slice{cornerAt(x, y), cornerAt(x + 1, y + 1)}; !slice.IsEmpty())
                mesh.Add(MakeQuad(slice, {uvAt(x, y), uvAt(x + 1, y + 1)}, Color32::From(CurrentColor())));
        }
    }
}
}
