/*
 * Walks the draw order from back to front and hands each visible sprite and graphic to the batcher
 * as quads in screen space with premultiplied colours. Meshes are built first, then the order is
 * refreshed, and the items that cannot show are marked so that the later loops skip them. Sprites
 * come from shapes kept between frames, graphics from the parts of their meshes, and both end in
 * Place, which fills the stencil for the item's masks before it adds the quads. The stencil fields
 * remember which mask was filled last, so neighbours under one mask share it.
 */
#include "engine/render/Painter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// In pixels. Below it, leaving out blending saves less than a draw call of its own costs.
constexpr float SmallestUnblendedArea = 128 * 128;

// Alpha is clamped before it multiplies the colour, and From clamps the products. Red 1 at alpha
// 0.5 gives 128 for both.
Color32 Premultiplied(Color color)
{
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    return Color32::From({color.R * alpha, color.G * alpha, color.B * alpha, alpha});
}

/// The plane over the screen that is 0 along the middle of the band and 1 or -1 at its edges.
Vector4 ShinePlane(const Material& shine, const Rect& bounds, const Affine& toScreen)
{
    const Vector2 direction = Affine::From({}, shine.Degrees, {1, 1}).AxisX;
    const float extent = glm::dot(glm::abs(direction), bounds.Size());
    const float halfWidth = std::max(shine.Width, 1e-3f) * extent / 2;
    // The band's middle runs from half a width before the mesh to half a width behind it. With an
    // extent of 100 and a width of 0.2, halfWidth is 10 and the middle goes from 60 before the
    // centre at position 0 to 60 past it at position 1.
    const float middle = glm::dot(direction, bounds.Center()) + (shine.Position - 0.5f) * (extent + 2 * halfWidth);

    const Affine toLocal = toScreen.Inverse();
    // A screen point's local position is AxisX * x + AxisY * y + Origin, so its distance along the
    // direction splits into a factor for x, one for y and a constant. PaintOf sets the fourth
    // component.
    const Vector4 plane{glm::dot(direction, toLocal.AxisX), glm::dot(direction, toLocal.AxisY),
                        glm::dot(direction, toLocal.Origin) - middle, 0};
    return plane * DivideOrZero(1, halfWidth);
}

void SetContourInputs(Paint& paint, const Mesh::Part& part, const Quad& quad)
{
    const Rect uv = part.Picture ? part.Picture->Uv() : Rect{{0, 1}, {1, 0}};
    // The v of a uv rectangle may run downwards, as in the one for a whole texture above, so the
    // corners are sorted into a lower and an upper one.
    paint.Shape = {glm::min(uv.Min, uv.Max), glm::max(uv.Min, uv.Max)};

    const Vector2 uvSize = quad[2].Uv - quad[0].Uv;
    // The line's width is turned from the graphic's units into uv, separately for each axis. If a
    // quad 200 units wide spans 0.5 of the texture, a width of 4 is 0.01 in u. The first quad's
    // scale stands for the whole part.
    paint.Reach = part.Look.Width * Vector2{DivideOrZero(uvSize.x, glm::distance(quad[0].Position, quad[1].Position)),
                                            DivideOrZero(uvSize.y, glm::distance(quad[0].Position, quad[3].Position))};
}

// Chooses the shader of a part and its inputs. Text and contour without a texture, and a shine at
// or beyond the ends of its way, are painted plainly. `meshBounds` covers the whole mesh and not
// just the part, so a band of light crosses all parts as one.
Paint PaintOf(const Mesh::Part& part, const Quad& firstQuad, const Rect& meshBounds, const Affine& toScreen)
{
    const Material& look = part.Look;
    Paint paint = PlainPaint(part.Source());
    if (look.Kind == Shading::Default)
        paint.IsBlended = part.Picture ? !part.Picture->Layout().IsOpaque : paint.Source != nullptr;

    if (look.Kind == Shading::Text && paint.Source)
    {
        paint.Shader = Program::Text;
        // The field value at which the edge is drawn. A growth of 0.2 lowers it from 0.5 to 0.4,
        // which lies 2.4 texels further out, or 0.2 of the 12 that DistanceSpread allows. The
        // clamp keeps it at 0.01 or more, as a threshold of 0 would fill the whole quad.
        paint.Shape.x = 0.5f - 0.5f * std::clamp(look.Width, 0.0f, 0.98f);
        // The field changes by 1/24 a texel, so this is its change across the whole texture: 50
        // for a side of 1200 texels.
        paint.Reach = Vector2{paint.Source->Size()} / (2.0f * DistanceSpread);
    }
    else if (look.Kind == Shading::Contour && paint.Source)
    {
        paint.Shader = Program::Contour;
        SetContourInputs(paint, part, firstQuad);
    }
    else if (look.Kind == Shading::Shine && look.Position > 0 && look.Position < 1)
    {
        paint.Shader = Program::Shine;
        paint.Shape = ShinePlane(look, meshBounds, toScreen);
        // Tells the shader whether there is a texture, as both cases share one program.
        paint.Shape.w = paint.Source ? 0 : 1;
    }
    else
        return paint;

    if (look.Width > 0)
        paint.Accent = Premultiplied(look.Accent);
    return paint;
}

bool IsSolid(const Quad& quad)
{
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.Tint.A == 255; });
}

bool IsClear(const Quad& quad)
{
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.Tint.A == 0; });
}

// Takes the quad by value, so the mesh or shape it comes from keeps its local positions.
Quad Placed(Quad quad, const Affine& toScreen)
{
    for (Vertex& vertex : quad)
        vertex.Position = toScreen.Apply(vertex.Position);
    return quad;
}
}

void Painter::PaintAll(Vector2 screenSize)
{
    // Building a mesh runs game code, which may destroy nodes and release textures. So that comes before all else.
    BuildMeshes();
    _order.Refresh();

    _screen = {{}, screenSize};
    // PassOver writes one mark for each item without resizing the list, so the shapes must have
    // begun with the refreshed order by then.
    _shapes.Begin(_order);
    PassOver();
    Prefetch();
    _batcher.Begin(screenSize, _order.Items().size());
    for (std::size_t place = 0; place < _order.Items().size(); ++place)
    {
        const DrawOrder::Item& item = _order.Items()[place];
        if (_shapes.PassedOver()[place] != 0)
            continue;
        if (const auto* renderer = std::get_if<const SpriteRenderer*>(&item.Subject))
            PaintSprite(place, item, **renderer);
        else if (Graphic* const* graphic = std::get_if<Graphic*>(&item.Subject))
            PaintGraphic(item, **graphic);
    }
    _batcher.Finish();
}

bool Painter::IsShown(const DrawOrder::Item& item) const
{
    const DrawOrder::Context& context = _order.ContextOf(item);
    return context.Alpha > 0 && !context.Clip.IsEmpty();
}

void Painter::PassOver()
{
    std::vector<std::uint8_t>& passedOver = _shapes.PassedOver();
    for (std::size_t place = 0; place < _order.Items().size(); ++place)
    {
        const DrawOrder::Item& item = _order.Items()[place];
        // Only sprites are passed over for lying out of view, by what PaintSprite noted of their
        // reach. Graphics are tested against the clip when they are painted.
        passedOver[place] = !IsShown(item) || (std::holds_alternative<const SpriteRenderer*>(item.Subject) &&
                                               _shapes.IsOutOfView(place, _order.ContextOf(item)));
    }
}

void Painter::Prefetch() const
{
    // After the GPU's work of the last frame, little of the renderers, their nodes and their sprites is still cached,
    // and fetching them one after the other was most of the time spent here. Asked for all at once, one link of the
    // chain at a time, their fetches overlap.
    const auto eachSubject = [this](auto&& visitSprite, auto&& visitGraphic) {
        for (std::size_t place = 0; place < _order.Items().size(); ++place)
        {
            const DrawOrder::Item& item = _order.Items()[place];
            if (_shapes.PassedOver()[place] != 0)
                continue;
            if (const auto* renderer = std::get_if<const SpriteRenderer*>(&item.Subject))
                visitSprite(**renderer);
            else if (Graphic* const* graphic = std::get_if<Graphic*>(&item.Subject))
                visitGraphic(**graphic);
        }
    };
    eachSubject(
        [](const SpriteRenderer& renderer) {
            __builtin_prefetch(&renderer);
            renderer.PrefetchFields();
        },
        [](const Graphic& graphic) { graphic.PrefetchFields(); });
    // This pass reads the fields asked for in the first one to find the next addresses, so the
    // order of the passes matters.
    eachSubject(
        [](const SpriteRenderer& renderer) {
            renderer.CurrentSprite().Prefetch();
            renderer.Transform().PrefetchPlacement();
        },
        [](const Graphic& graphic) {
            graphic.Transform().PrefetchPlacement();
            graphic.BuiltMesh().PrefetchParts();
        });
    eachSubject(
        // What a sprite renderer draws is kept, and its sprite is read again only once that changes.
        [](const SpriteRenderer&) {}, [](const Graphic& graphic) { graphic.BuiltMesh().PrefetchPictures(); });
}

void Painter::BuildMeshes()
{
    // An index is used and the size read anew each round, because CurrentMesh runs game code and
    // no iterator should be held across it.
    for (std::size_t index = 0; index < _order.Items().size(); ++index)
    {
        const DrawOrder::Item& item = _order.Items()[index];
        Graphic* const* graphic = std::get_if<Graphic*>(&item.Subject);
        // CurrentMesh is called for its effect alone. PaintGraphic reads the result through
        // BuiltMesh, when no more game code may run.
        if (graphic && (*graphic)->IsRunning() && IsShown(item))
            (*graphic)->CurrentMesh();
    }
}

void Painter::PaintSprite(std::size_t place, const DrawOrder::Item& item, const SpriteRenderer& renderer)
{
    const SpriteShapes::Shape* shape = _shapes.Of(place, renderer);
    if (!shape)
        return;

    const DrawOrder::Context& context = _order.ContextOf(item);
    const Affine& localToWorld = renderer.Transform().LocalToWorld();
    // Noted before the test below, so that it is also known for sprites out of view, which are the
    // ones PassOver can then skip.
    _shapes.NoteReach(place, localToWorld, shape->LocalBounds);
    const Affine toScreen = context.WorldToScreen * localToWorld;
    // A shape may outlast its sprite, which then draws nothing.
    if (!toScreen.Apply(shape->LocalBounds).Overlaps(context.Clip) || !renderer.CurrentSprite())
        return;

    // Only the part within the clip counts from here on, also for the area that decides about
    // blending.
    const Rect bounds = toScreen.Apply(shape->QuadBounds).Intersection(context.Clip);
    if (bounds.IsEmpty() || shape->IsClear)
        return;
    const Color tint{1, 1, 1, context.Alpha};
    Paint paint = shape->With;
    paint.IsBlended = IsBlended(paint, tint, bounds) || !shape->IsSolid;
    Place(item, paint, {&shape->LocalQuad, 1}, bounds, toScreen, tint);
}

void Painter::PaintGraphic(const DrawOrder::Item& item, const Graphic& graphic)
{
    // A mask may hide its own graphic and still cut what lies inside it.
    if (item.OwnMask && !item.OwnMask->ShowsGraphic())
        return;

    const Mesh& mesh = graphic.BuiltMesh();
    const DrawOrder::Context& context = _order.ContextOf(item);
    const Affine toScreen = context.WorldToScreen * graphic.Transform().LocalToWorld();
    if (!toScreen.Apply(graphic.MeshBounds()).Overlaps(context.Clip))
        return;

    const Color tint = graphic.Tint() * Color{1, 1, 1, context.Alpha};
    for (const Mesh::Part& part : mesh.Parts())
    {
        if (const std::span<const Quad> quads = mesh.QuadsOf(part); !quads.empty() && !part.IsReleased())
        {
            AddQuads(item, PaintOf(part, quads.front(), graphic.MeshBounds(), toScreen), quads, toScreen, tint,
                     part.Look.Kind == Shading::Additive);
        }
    }
}

void Painter::AddQuads(const DrawOrder::Item& item, Paint paint, std::span<const Quad> quads, const Affine& toScreen,
                       Color tint, bool isAdditive)
{
    const Rect bounds = toScreen.Apply(BoundsOf(quads)).Intersection(_order.ContextOf(item).Clip);
    if (bounds.IsEmpty() || std::ranges::all_of(quads, IsClear))
        return;

    // Blending can be left out only if the paint, the tint and every vertex are opaque and the
    // area is large enough.
    paint.IsBlended = IsBlended(paint, tint, bounds) || !std::ranges::all_of(quads, IsSolid);
    Place(item, paint, quads, bounds, toScreen, tint, isAdditive);
}

bool Painter::IsBlended(const Paint& paint, Color tint, const Rect& bounds)
{
    // A box of 100 by 100 pixels is below the 16384 of the limit and is blended. One of 200 by 100
    // is above it and goes unblended if paint and tint are opaque.
    return paint.IsBlended || tint.A < 1 || bounds.Width() * bounds.Height() < SmallestUnblendedArea;
}

void Painter::Place(const DrawOrder::Item& item, Paint paint, std::span<const Quad> quads, const Rect& bounds,
                    const Affine& toScreen, Color tint, bool isAdditive)
{
    paint.Clip = _order.ContextOf(item).Clip;
    if (item.InnerMask != DrawOrder::NoMask)
    {
        // This has to come before the item's own Use below, because it gives the batcher paints
        // and quads of its own. Afterwards the item's quads would be added with a mask's paint.
        FillStencil(item.InnerMask);
        paint.StencilBits = _stencilBits;
        paint.StencilValues = _stencilValues;
    }

    _batcher.Use(paint, bounds);
    // The corners mostly share one colour, which is worked out once.
    const bool isTinted = tint != Color{};
    std::optional<Color32> unmixed;
    Color32 mixed;
    for (const Quad& local : quads)
    {
        Quad quad = Placed(local, toScreen);
        for (Vertex& vertex : quad)
        {
            // Opaque white under no tint is the same when premultiplied and is left alone.
            if (vertex.Tint != Color32{} || isTinted)
            {
                // The empty optional differs from every colour, so the first vertex is always
                // mixed. A vertex of 255, 128, 0, 255 under white at alpha 0.5 becomes 128, 64, 0,
                // 128.
                if (vertex.Tint != unmixed)
                {
                    unmixed = vertex.Tint;
                    mixed = Premultiplied(vertex.Tint.ToColor() * tint);
                }
                vertex.Tint = mixed;
            }
            // Premultiplied colour that covers nothing is added, so no other blending is needed.
            if (isAdditive)
                vertex.Tint.A = 0;
        }
        _batcher.Add(quad);
    }
}

void Painter::FillStencil(int mask)
{
    // `mask` moves outwards in the loop below, so the innermost one is remembered here at the
    // start.
    if (std::exchange(_stencilMask, mask) == mask)
        return;

    _batcher.ClearStencil();
    _stencilBits = _stencilValues = 0;
    // The innermost mask gets bit 1, the one around it 2, then 4. After 128 the shift leaves 0 in
    // the byte, which ends the loop after eight masks.
    for (std::uint8_t bit = 1; mask != DrawOrder::NoMask && bit != 0; mask = _order.OuterMask(mask), bit <<= 1)
    {
        _stencilBits |= bit;
        // An inverse mask shows where its bit was not written. A plain mask inside an inverse one
        // gives bits 3 and values 1.
        _stencilValues |= _order.IsInverse(mask) ? 0 : bit;
        for (const DrawOrder::Shape& shape : _order.ShapesOf(mask))
        {
            // All shapes of a mask write the same bit, so together they act as their union, as
            // they do in HitTest.
            const Quad quad = Placed(shape.Corners, shape.ToScreen);
            if (const Rect bounds = BoundsOf({&quad, 1}); bounds.Overlaps(_screen))
            {
                const Program shader = shape.Source ? Program::Cutout : Program::Flat;
                _batcher.Use({.Source = shape.Source, .Shader = shader, .StencilWrites = bit, .Clip = _screen}, bounds);
                _batcher.Add(quad);
            }
        }
    }
    _batcher.Fence();
}
}
