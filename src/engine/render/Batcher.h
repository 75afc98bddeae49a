#pragma once

#include "engine/render/Mesh.h"

#include <optional>

namespace Vasker::Engine
{
enum class Program : std::uint8_t
{
    /// The vertex colour alone.
    Flat,
    /// The texture times the vertex colour.
    Tinted,
    /// The texture alone. The batcher picks it for a Tinted batch that is all white.
    Textured,
    Text,
    Shine,
    Contour,
    /// Leaves out what is less than half opaque, for the stencil.
    Cutout
};

/// What quads must have in common to be drawn in one call.
struct Paint
{
    bool operator==(const Paint&) const = default;

    Texture* Source = nullptr;
    Program Shader = Program::Flat;
    bool IsBlended = true;

    /// The stencil bits that are tested, and the values they must have.
    std::uint8_t StencilBits = 0;
    std::uint8_t StencilValues = 0;

    /// Quads that set stencil bits draw no colour.
    std::uint8_t StencilWrites = 0;

    /// In pixels.
    Rect Clip;

    // The inputs of the shader, whose source says what they mean. The colour is premultiplied.
    Color32 Accent;
    Vector4 Shape;
    Vector2 Reach;
};

/// The texture times the vertex colour, or the colour alone without a texture.
inline Paint PlainPaint(Texture* source)
{
    return {source, source ? Program::Tinted : Program::Flat};
}

struct Batch
{
    Paint With;
    bool ClearsStencil = false;
    bool IsAllWhite = true;
    std::size_t FirstQuad = 0;
    std::size_t QuadCount = 0;
};

/// Gathers a frame's quads into few draw calls. A quad may join an earlier batch as long as it overlaps nothing that
/// was added in between, and a whole batch may join a later one as long as it overlaps nothing that is drawn in
/// between, so the picture is that of drawing them in the order they came.
class Batcher
{
public:
    /// Room for `expectedQuads` is made at once, so that more of them coming into view allocates nothing.
    void Begin(Vector2 screenSize, std::size_t expectedQuads);

    /// Says what the next quads are drawn with, and the box in pixels that they stay within. Quads that are upright
    /// rectangles are cut to the paint's clip here, so that they batch with those that have none.
    void Use(const Paint& paint, const Rect& bounds);

    /// In pixels, with premultiplied colours.
    void Add(const Quad& quad);

    /// Clears the stencil here. Nothing that comes later is drawn before it.
    void ClearStencil();

    /// Nothing that comes later is drawn before what came earlier.
    void Fence();

    void Finish();

    // Good from Finish to the next Begin.
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Quad> Quads() const { return _sorted; }

private:
    /// The screen is cut into this many columns and rows, to note what each batch has touched.
    static constexpr int GridSize = 64;

    /// Where a batch has drawn. The grid clears most quads at once, and the boxes settle it for close neighbours.
    struct Footprint
    {
        std::array<std::uint64_t, GridSize> Rows{};

        /// With more boxes than fit here, the grid alone decides.
        std::array<Rect, 64> Boxes;
        std::size_t BoxCount = 0;

        /// The box around all of them.
        Rect Extent;

        /// The fences before the batch, which nothing moves across.
        std::size_t Fences = 0;

        /// In square pixels, of what would not need blending.
        float OpaqueArea = 0;
    };

    struct Cells
    {
        std::uint64_t Columns;
        int FirstRow;
        int LastRow;
    };

    Cells CellsOf(const Rect& bounds) const;
    static bool Touches(const Footprint& footprint, const Cells& cells, const Rect& bounds);
    bool Touches(const Footprint& one, const Footprint& other) const;
    bool CanJoin(std::size_t batch, const Paint& paint, float area) const;
    void Choose(const Paint& paint, const Rect& bounds);
    void Open(const Batch& batch);
    void JoinLaterBatches();

    Vector2 _cellsPerPixel;
    Rect _screen;
    std::vector<Batch> _batches;
    std::vector<Footprint> _footprints;
    std::size_t _firstOpenBatch = 0;
    std::size_t _fences = 0;
    std::size_t _current = 0;

    /// While the quads of a clipped paint are being cut: the clip in whole pixels, as the scissor would have it, and
    /// what to fall back on for a quad that cannot be cut.
    std::optional<Rect> _cut;
    Paint _clippedPaint;
    Rect _clippedBounds;

    std::vector<Quad> _quads;
    std::vector<std::uint32_t> _batchOfQuad;
    /// For each batch, the one that it has joined, or itself.
    std::vector<std::uint32_t> _joined;
    std::vector<std::uint32_t> _renumbered;
    std::vector<Quad> _sorted;
};
}
