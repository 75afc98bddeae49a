#include "engine/render/Batcher.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <utility>

namespace Vasker::Engine
{
namespace
{
/// How many batches a quad may pass, which keeps the work per quad bounded.
constexpr std::size_t LookBack = 32;
}

void Batcher::Begin(Vector2 screenSize, std::size_t expectedQuads)
{
    _cellsPerPixel = static_cast<float>(GridSize) / screenSize;
    _firstOpenBatch = 0;

    const auto reset = [](auto& list, std::size_t room) {
        list.clear();
        list.reserve(std::bit_ceil(room));
    };
    reset(_batches, 2 * LookBack);
    reset(_footprints, 2 * LookBack);
    reset(_quads, expectedQuads);
    reset(_batchOfQuad, expectedQuads);
    _sorted.reserve(_quads.capacity());
}

void Batcher::Use(const Paint& paint, const Rect& bounds)
{
    const Cells cells = CellsOf(bounds);
    const std::size_t count = _batches.size();
    const std::size_t earliest = std::max(_firstOpenBatch, count - std::min(count, LookBack));

    // The earliest batch that will do leaves the most room for what comes after.
    _current = count;
    for (std::size_t batch = count; batch-- > earliest;)
    {
        if (_batches[batch].With == paint)
            _current = batch;
        if (Touches(_footprints[batch], cells, bounds))
            break;
    }
    if (_current == count)
        Open({paint});

    Footprint& footprint = _footprints[_current];
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row)
        footprint.Rows[row] |= cells.Columns;
    if (const std::size_t box = footprint.BoxCount++; box < footprint.Boxes.size())
        footprint.Boxes[box] = bounds;
}

void Batcher::Add(const Quad& quad)
{
    Batch& batch = _batches[_current];
    ++batch.QuadCount;
    for (const Vertex& vertex : quad)
        batch.IsAllWhite &= vertex.Tint == Color32{};

    _quads.push_back(quad);
    _batchOfQuad.push_back(static_cast<std::uint32_t>(_current));
}

void Batcher::ClearStencil()
{
    Open({.ClearsStencil = true});
    Fence();
}

void Batcher::Finish()
{
    std::size_t first = 0;
    for (Batch& batch : _batches)
    {
        if (batch.With.Shader == Program::Tinted && batch.IsAllWhite)
            batch.With.Shader = Program::Textured;
        batch.FirstQuad = first;
        first += std::exchange(batch.QuadCount, 0);
    }

    _sorted.resize(_quads.size());
    for (std::size_t index = 0; index < _quads.size(); ++index)
    {
        Batch& batch = _batches[_batchOfQuad[index]];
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

void Batcher::Open(const Batch& batch)
{
    _batches.push_back(batch);
    _footprints.emplace_back();
}
}
