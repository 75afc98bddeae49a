#include "engine/render/Batcher.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <ranges>
#include <utility>

namespace Vasker::Engine
{
namespace
{
/// How many batches a quad or a batch may pass, which keeps the work per quad bounded.
constexpr std::size_t LookBack = 32;

/// The share of the screen up to which what covers fully may be blended with the rest of its batch. That draws the same
/// picture and costs less than a draw call of its own; beyond it, leaving out blending saves more.
constexpr float MostBlendedOpaqueShare = 0.25f;

bool IsUpright(const Quad& quad)
{
    const auto& [a, b, c, d] = quad;
    const auto sameX = [](const Vertex& one, const Vertex& other) { return one.Position.x == other.Position.x; };
    const auto sameY = [](const Vertex& one, const Vertex& other) { return one.Position.y == other.Position.y; };
    return (sameY(a, b) && sameX(b, c) && sameY(c, d) && sameX(d, a)) ||
           (sameX(a, b) && sameY(b, c) && sameX(c, d) && sameY(d, a));
}

/// The part of an upright quad within `clip`, with the uv that GL would have given each point of it. Empty for a quad
/// that is turned, whose uv does not follow its sides, or whose corners differ in colour.
std::optional<Quad> Cut(Quad quad, const Rect& clip)
{
    const bool isEven = quad[0].Uv + quad[2].Uv == quad[1].Uv + quad[3].Uv &&
                        std::ranges::all_of(quad, [&](const Vertex& vertex) { return vertex.Tint == quad[0].Tint; });
    if (!isEven || !IsUpright(quad))
        return std::nullopt;

    const Vertex origin = quad[0];
    const Vector2 along = quad[1].Position - origin.Position;
    const Vector2 across = quad[3].Position - origin.Position;
    const Vector2 uvAlong = quad[1].Uv - origin.Uv;
    const Vector2 uvAcross = quad[3].Uv - origin.Uv;
    for (Vertex& vertex : quad)
    {
        const Vector2 at = glm::clamp(vertex.Position, clip.Min, clip.Max);
        if (at == vertex.Position)
            continue;
        const Vector2 offset = at - origin.Position;
        vertex.Position = at;
        vertex.Uv = origin.Uv + uvAlong * DivideOrZero(glm::dot(offset, along), glm::dot(along, along)) +
                    uvAcross * DivideOrZero(glm::dot(offset, across), glm::dot(across, across));
    }
    return quad;
}
}

void Batcher::Begin(Vector2 screenSize, std::size_t expectedQuads)
{
    _cellsPerPixel = static_cast<float>(GridSize) / screenSize;
    _screen = {{}, screenSize};
    _firstOpenBatch = 0;
    _fences = 0;
    _cut.reset();

    const auto reset = [](auto& list, std::size_t room) {
        list.clear();
        list.reserve(std::bit_ceil(room));
    };
    reset(_batches, 2 * LookBack);
    reset(_footprints, 2 * LookBack);
    reset(_joined, 2 * LookBack);
    reset(_renumbered, 2 * LookBack);
    reset(_quads, expectedQuads);
    reset(_batchOfQuad, expectedQuads);
    _sorted.reserve(_quads.capacity());
}

void Batcher::Use(const Paint& paint, const Rect& bounds)
{
    _cut.reset();
    if (paint.Clip == _screen || paint.StencilWrites != 0)
        return Choose(paint, bounds);

    // GL rounds a scissor to whole pixels.
    _cut = Rect{glm::round(paint.Clip.Min), glm::round(paint.Clip.Max)};
    _clippedPaint = paint;
    _clippedBounds = bounds;
    Paint unclipped = paint;
    unclipped.Clip = _screen;
    Choose(unclipped, bounds);
}

void Batcher::Add(const Quad& quad)
{
    std::optional<Quad> cut;
    if (_cut)
    {
        cut = Cut(quad, *_cut);
        if (cut && BoundsOf({&*cut, 1}).IsEmpty())
            return;
        if (!cut)
        {
            // A turned quad keeps the scissor, and so does the rest of its run.
            _cut.reset();
            Choose(_clippedPaint, _clippedBounds);
        }
    }

    Batch& batch = _batches[_current];
    ++batch.QuadCount;
    for (const Vertex& vertex : quad)
        batch.IsAllWhite &= vertex.Tint == Color32{};

    _quads.push_back(cut.value_or(quad));
    _batchOfQuad.push_back(static_cast<std::uint32_t>(_current));
}

void Batcher::ClearStencil()
{
    Open({.ClearsStencil = true});
    Fence();
}

void Batcher::Fence()
{
    _firstOpenBatch = _batches.size();
    ++_fences;
}

void Batcher::Finish()
{
    JoinLaterBatches();

    // The batches that others have joined go, and the rest close up.
    _renumbered.resize(_batches.size());
    std::size_t kept = 0;
    std::size_t first = 0;
    for (std::size_t index = 0; index < _batches.size(); ++index)
    {
        // A run of quads may have been cut away whole.
        if (_joined[index] != index || (_batches[index].QuadCount == 0 && !_batches[index].ClearsStencil))
            continue;
        _renumbered[index] = static_cast<std::uint32_t>(kept);
        Batch& batch = _batches[kept++] = _batches[index];
        if (batch.With.Shader == Program::Tinted && batch.IsAllWhite)
            batch.With.Shader = Program::Textured;
        batch.FirstQuad = first;
        first += std::exchange(batch.QuadCount, 0);
    }
    // A batch joins one that comes later and stays.
    for (std::size_t index = 0; index < _joined.size(); ++index)
        _renumbered[index] = _renumbered[_joined[index]];
    _batches.resize(kept);

    _sorted.resize(_quads.size());
    for (std::size_t index = 0; index < _quads.size(); ++index)
    {
        Batch& batch = _batches[_renumbered[_batchOfQuad[index]]];
        _sorted[batch.FirstQuad + batch.QuadCount++] = _quads[index];
    }
}

Batcher::Cells Batcher::CellsOf(const Rect& bounds) const
{
    const Vector2Int low = glm::clamp(bounds.Min * _cellsPerPixel, 0.0f, GridSize - 1.0f);
    const Vector2Int high = glm::clamp(bounds.Max * _cellsPerPixel, 0.0f, GridSize - 1.0f);
    constexpr std::uint64_t All = ~std::uint64_t{0};
    return {(All << low.x) & (All >> (GridSize - 1 - high.x)), low.y, high.y};
}

bool Batcher::Touches(const Footprint& footprint, const Cells& cells, const Rect& bounds)
{
    std::uint64_t columns = 0;
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row)
        columns |= footprint.Rows[row];
    if ((columns & cells.Columns) == 0)
        return false;

    return footprint.BoxCount > footprint.Boxes.size() ||
           std::ranges::any_of(std::span{footprint.Boxes}.first(footprint.BoxCount),
                               [&bounds](const Rect& box) { return box.Overlaps(bounds); });
}

bool Batcher::Touches(const Footprint& one, const Footprint& other) const
{
    if (one.BoxCount == 0 || other.BoxCount == 0 || !one.Extent.Overlaps(other.Extent))
        return false;

    // The shorter list of boxes is held against the other footprint one box at a time.
    const auto isListed = [](const Footprint& footprint) { return footprint.BoxCount <= footprint.Boxes.size(); };
    const bool isOneShorter = isListed(one) && (!isListed(other) || one.BoxCount <= other.BoxCount);
    const Footprint& listed = isOneShorter ? one : other;
    const Footprint& against = isOneShorter ? other : one;
    if (!isListed(listed))
    {
        return std::ranges::any_of(std::views::iota(0, GridSize),
                                   [&](int row) { return (one.Rows[row] & other.Rows[row]) != 0; });
    }
    return std::ranges::any_of(std::span{listed.Boxes}.first(listed.BoxCount), [&](const Rect& box) {
        return box.Overlaps(against.Extent) && Touches(against, CellsOf(box), box);
    });
}

bool Batcher::CanJoin(std::size_t batch, const Paint& paint, float area) const
{
    const Paint& with = _batches[batch].With;
    if (with.IsBlended == paint.IsBlended)
        return with == paint;

    // Blending what covers fully draws it just the same.
    Paint blended = with;
    blended.IsBlended = paint.IsBlended;
    const float opaqueArea = _footprints[batch].OpaqueArea + (paint.IsBlended ? 0 : area);
    return blended == paint && opaqueArea <= MostBlendedOpaqueShare * _screen.Width() * _screen.Height();
}

void Batcher::Choose(const Paint& paint, const Rect& bounds)
{
    const Cells cells = CellsOf(bounds);
    const float area = bounds.Width() * bounds.Height();
    const std::size_t count = _batches.size();
    const std::size_t earliest = std::max(_firstOpenBatch, count - std::min(count, LookBack));

    // The earliest batch that will do leaves the most room for what comes after. Only what lies after the earliest one
    // that could take the quad may keep it from there, so that alone is held against the quad: most quads join the
    // last batch, and none before it would do.
    static_assert(LookBack <= 64);
    std::uint64_t joinable = 0;
    for (std::size_t batch = earliest; batch < count; ++batch)
        joinable |= static_cast<std::uint64_t>(CanJoin(batch, paint, area)) << (batch - earliest);

    _current = count;
    const std::size_t furthest = joinable == 0 ? count : earliest + std::countr_zero(joinable);
    for (std::size_t batch = count; batch-- > furthest;)
    {
        if ((joinable >> (batch - earliest) & 1) != 0)
            _current = batch;
        if (batch == furthest || Touches(_footprints[batch], cells, bounds))
            break;
    }
    if (_current == count)
        Open({paint});

    _batches[_current].With.IsBlended |= paint.IsBlended;
    Footprint& footprint = _footprints[_current];
    footprint.OpaqueArea += paint.IsBlended ? 0 : area;
    footprint.Extent = footprint.BoxCount == 0 ? bounds : footprint.Extent.Union(bounds);
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row)
        footprint.Rows[row] |= cells.Columns;
    if (const std::size_t box = footprint.BoxCount++; box < footprint.Boxes.size())
        footprint.Boxes[box] = bounds;
}

void Batcher::Open(const Batch& batch)
{
    _batches.push_back(batch);
    _footprints.emplace_back().Fences = _fences;
    _joined.push_back(static_cast<std::uint32_t>(_joined.size()));
}

void Batcher::JoinLaterBatches()
{
    // From the last, so that a batch finds those that it can join already gathered.
    for (std::size_t batch = _batches.size(); batch-- > 0;)
    {
        Footprint& footprint = _footprints[batch];
        if (_batches[batch].ClearsStencil || _batches[batch].QuadCount == 0)
            continue;

        const std::size_t end = std::min(_batches.size(), batch + 1 + LookBack);
        for (std::size_t later = batch + 1; later < end; ++later)
        {
            Footprint& laterFootprint = _footprints[later];
            if (_batches[later].ClearsStencil || laterFootprint.Fences != footprint.Fences)
                break;
            if (_joined[later] != later)
                continue;
            if (_batches[later].With == _batches[batch].With)
            {
                Batch& joined = _batches[later];
                joined.QuadCount += std::exchange(_batches[batch].QuadCount, 0);
                joined.IsAllWhite &= _batches[batch].IsAllWhite;
                for (int row = 0; row < GridSize; ++row)
                    laterFootprint.Rows[row] |= footprint.Rows[row];
                laterFootprint.Extent = laterFootprint.Extent.Union(footprint.Extent);
                const std::size_t boxes = laterFootprint.BoxCount + footprint.BoxCount;
                if (boxes <= laterFootprint.Boxes.size())
                {
                    std::ranges::copy(std::span{footprint.Boxes}.first(footprint.BoxCount),
                                      laterFootprint.Boxes.begin() +
                                          static_cast<std::ptrdiff_t>(laterFootprint.BoxCount));
                }
                laterFootprint.BoxCount = boxes;
                _joined[batch] = static_cast<std::uint32_t>(later);
                break;
            }
            if (Touches(footprint, laterFootprint))
                break;
        }
    }
}
}
