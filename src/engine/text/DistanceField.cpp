/*
 * Draws a closed outline into a grid of bytes that tell how far each texel's centre is from the
 * shape's border, and on which side. DistanceField::Of sizes the grid and FillTexels fills it.
 * Distances are measured to the exposed edges alone, but inside and outside are told from the
 * whole outline, whose contours must be closed for the winding to add up.
 */
#include "engine/text/DistanceField.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Vasker::Engine
{
namespace
{
/// Where an edge passes through a horizontal line, and whether upwards (1) or downwards (-1).
struct Crossing
{
    float X;
    int Winding;
};

std::optional<Crossing> CrossingAt(float y, const Edge& edge)
{
    // An end that lies exactly on the line counts as below it. Of two edges that rise from 0 to 2
    // and from 2 to 4, only the second crosses y = 2, so a shared corner isn't counted twice.
    // Level edges drop out as well, which keeps the division below from being by zero.
    if ((edge.From.y <= y) == (edge.To.y <= y))
        return std::nullopt;
    const float along = (y - edge.From.y) / (edge.To.y - edge.From.y);
    return Crossing{std::lerp(edge.From.x, edge.To.x, along), edge.To.y > edge.From.y ? 1 : -1};
}

// Adds up the crossings to the left of the point. Any sum but 0 is inside, so contours that
// overlap in the same direction unite.
bool IsInside(Vector2 point, std::span<const Edge> outline)
{
    int winding = 0;
    for (const Edge& edge : outline)
    {
        if (const auto crossing = CrossingAt(point.y, edge); crossing && crossing->X < point.x)
            winding += crossing->Winding;
    }
    return winding != 0;
}

float Cross(Vector2 first, Vector2 second)
{
    return first.x * second.y - first.y * second.x;
}

/// The fractions of the way along `edge` at which others cut it, in order, from 0 to 1.
void FindCuts(const Edge& edge, std::span<const Edge> outline, std::vector<float>& cuts)
{
    cuts = {0, 1};
    for (const Edge& other : outline)
    {
        const Vector2 between = other.From - edge.From;
        const float turn = Cross(edge.To - edge.From, other.To - other.From);
        // Solves for where the two lines meet. For an edge from (0, 0) to (4, 0) and another from
        // (1, -1) to (1, 1), `turn` is 8, `along` 2 / 8 and `alongOther` 4 / 8, so the cut is at
        // 0.25. Parallel edges, and the edge itself, have a turn of 0 and add no cut.
        const float along = DivideOrZero(Cross(between, other.To - other.From), turn);
        const float alongOther = DivideOrZero(Cross(between, edge.To - edge.From), turn);
        if (along > 0 && along < 1 && alongOther >= 0 && alongOther <= 1)
            cuts.push_back(along);
    }
    std::ranges::sort(cuts);
}

/// The outline without the pieces that are buried in another contour, which would show as seams.
std::vector<Edge> ExposedEdges(std::span<const Edge> outline)
{
    constexpr float ProbeDistance = 0.05f;
    std::vector<Edge> exposed;
    std::vector<float> cuts;
    for (const Edge& edge : outline)
    {
        const Vector2 way = edge.To - edge.From;
        const Vector2 aside = Vector2{-way.y, way.x} * DivideOrZero(ProbeDistance, glm::length(way));
        FindCuts(edge, outline, cuts);
        for (std::size_t cut = 1; cut < cuts.size(); ++cut)
        {
            const Edge piece{edge.From + way * cuts[cut - 1], edge.From + way * cuts[cut]};
            const Vector2 middle = (piece.From + piece.To) * 0.5f;
            // A piece is on the border if either side of it is outside. One probe at its middle is
            // enough, because no other edge crosses it between two cuts.
            if (!IsInside(middle + aside, outline) || !IsInside(middle - aside, outline))
                exposed.push_back(piece);
        }
    }
    return exposed;
}

Rect BoxAround(const Edge& edge)
{
    return {glm::min(edge.From, edge.To), glm::max(edge.From, edge.To)};
}

/// For each texel, bottom row first, the square of its distance from the nearest edge, up to that of `spread`.
std::vector<float> SquaredDistances(const DistanceField& field, std::span<const Edge> edges, int spread)
{
    // Texels that no edge comes near keep this value, which is the limit of the scale.
    std::vector<float> squares(field.Texels.size(), static_cast<float>(spread * spread));
    for (const Edge& edge : edges)
    {
        const Rect box = BoxAround(edge);
        // Texels further than `spread` from the edge's box couldn't get a smaller value, so they
        // are skipped.
        const Vector2Int first = glm::max(Vector2Int{glm::floor(box.Min)} - spread - field.Origin, 0);
        const Vector2Int end = glm::min(Vector2Int{glm::ceil(box.Max)} + spread - field.Origin, field.Size);
        // Moves the edge so that whole columns and rows stand for the centres of texels.
        const Vector2 start = edge.From - Vector2{field.Origin} - 0.5f;
        const Vector2 way = edge.To - edge.From;
        // Scaled so that its dot product with an offset is the fraction of the way along the edge.
        // For an edge without length it is zero, and distances count from its start.
        const Vector2 projection = way * DivideOrZero(1, glm::dot(way, way));

        // Nearly all of a glyph's time is spent here. Plain floats let the compiler take several texels at once.
        for (int row = first.y; row < end.y; ++row)
        {
            float* const line = squares.data() + row * field.Size.x;
            const float y = static_cast<float>(row) - start.y;
            for (int column = first.x; column < end.x; ++column)
            {
                const float x = static_cast<float>(column) - start.x;
                const float along = std::clamp(x * projection.x + y * projection.y, 0.0f, 1.0f);
                const float offX = x - way.x * along;
                const float offY = y - way.y * along;
                line[column] = std::min(line[column], offX * offX + offY * offY);
            }
        }
    }
    return squares;
}

/// From left to right.
void FindCrossings(float y, std::span<const Edge> outline, std::vector<Crossing>& crossings)
{
    crossings.clear();
    for (const Edge& edge : outline)
    {
        if (const auto crossing = CrossingAt(y, edge))
            crossings.push_back(*crossing);
    }
    std::ranges::sort(crossings, {}, &Crossing::X);
}

void FillTexels(DistanceField& field, std::span<const Edge> outline, int spread)
{
    const std::vector<float> squares = SquaredDistances(field, ExposedEdges(outline), spread);
    // Maps `spread` texels to half the range of a byte. With a spread of 4, a texel is worth
    // 31.875: the outline is at 128, one texel inside gives 159 and one outside 96.
    const float valuesPerTexel = 127.5f / static_cast<float>(spread);
    std::vector<Crossing> crossings;
    auto texel = field.Texels.begin();
    // The squares start with the bottom row and Texels with the top one, so the rows are walked
    // downwards.
    for (int row = field.Size.y - 1; row >= 0; --row)
    {
        FindCrossings(static_cast<float>(field.Origin.y + row) + 0.5f, outline, crossings);
        auto next = crossings.begin();
        for (int column = 0, winding = 0; column < field.Size.x; ++column)
        {
            // Sweeps along the row and takes in each crossing once as the centre passes it, which
            // relies on their being sorted. The test agrees with that of IsInside.
            for (; next != crossings.end() && next->X < static_cast<float>(field.Origin.x + column) + 0.5f; ++next)
                winding += next->Winding;
            const float distance = std::sqrt(squares[row * field.Size.x + column]) * valuesPerTexel;
            *texel++ = static_cast<std::uint8_t>(128 + (winding != 0 ? distance : -distance));
        }
    }
}
}

DistanceField DistanceField::Of(std::span<const Edge> outline, int spread)
{
    if (outline.empty())
        return {};

    Rect box = BoxAround(outline.front());
    // The ends are enough, since in a closed contour every start is the end of another edge.
    for (const Edge& edge : outline)
        box = {glm::min(box.Min, edge.To), glm::max(box.Max, edge.To)};

    // Rounded outwards, with room for the fade: a box from 0.3 to 5.2 with a spread of 4 starts at
    // -4 and is 14 texels long.
    DistanceField field{.Origin = Vector2Int{glm::floor(box.Min)} - spread};
    field.Size = Vector2Int{glm::ceil(box.Max)} + spread - field.Origin;
    field.Texels.resize(static_cast<std::size_t>(field.Size.x * field.Size.y));
    FillTexels(field, outline, spread);
    return field;
}
}
