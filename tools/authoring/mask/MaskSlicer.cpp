/*
 * Cuts a sprite's area into numbered PNG pieces, one for each node below a named holder.
 * GeneratePuzzleMaskPieces clears the old children, collects the points and measures the mask, and
 * only then touches the disk. The points are taken into the sprite's own space, PuzzleMask shares
 * the pixels out among them, and WritePieces stores the pictures. The order of the nodes carries
 * through to the end: it numbers both the files and the returned pieces.
 */
#include "authoring/mask/MaskSlicer.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Png.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/common.hpp>

namespace Vasker::Authoring
{
namespace fs = std::filesystem;

namespace
{
const Registered<MaskSlicer> Registration;

constexpr float MaxNoiseOffset = 1000;

/// A sprite of 130 pixels may come back from world units as 129.99999, which would cost it a column.
constexpr float RoundingSlack = 0.01f;

fs::path PieceFile(const fs::path& folder, std::size_t piece)
{
    return folder / fmt::format("maskPiece_{0}.png", piece);
}

// Piece 3 is drafted as "maskPiece_3.png.tmp" in the folder where it will stay, so the later
// rename moves nothing between disks.
fs::path DraftFile(const fs::path& folder, std::size_t piece)
{
    return PieceFile(folder, piece).string() + ".tmp";
}

/// No piece takes its name until all are written, so that a full disk leaves no mixture of two cuts.
std::vector<MaskPiece> WritePieces(const PuzzleMask& mask, std::size_t count, const fs::path& folder)
{
    // Runs on success too, when the drafts have been renamed and there is nothing to remove. The
    // error code keeps fs::remove from throwing while another exception may be on its way.
    const ScopeExit removeDrafts{[&] {
        std::error_code ignored;
        for (std::size_t index = 0; index < count; ++index)
            fs::remove(DraftFile(folder, index), ignored);
    }};
    for (std::size_t index = 0; index < count; ++index)
        WritePng(mask.PictureOf(index), DraftFile(folder, index));

    std::vector<MaskPiece> pieces;
    for (std::size_t index = 0; index < count; ++index)
    {
        pieces.push_back({PieceFile(folder, index), mask.WindowOf(index)});
        // Replaces a file of that name from an earlier cut.
        fs::rename(DraftFile(folder, index), pieces.back().File);
    }
    // Stops at the first gap in the numbers. With 5 points after a cut into 8, it warns of pieces
    // 5, 6 and 7 and leaves them on the disk.
    for (std::size_t index = count; fs::exists(PieceFile(folder, index)); ++index)
        Log::Warning("{} is left from an earlier cut with more points", PieceFile(folder, index).string());
    return pieces;
}
}

std::vector<MaskPiece> MaskSlicer::GeneratePuzzleMaskPieces(Random& chance)
{
    // Must come before FindPoints: old pieces that lie below the points object would otherwise be
    // taken for points.
    RemoveOldPieces();
    const std::vector<Ref<Node>> nodes = FindPoints();
    const PuzzleMask::Layout layout = MeasureMask();

    std::error_code failure;
    // The error code decides, not the result, which is also false when the folder is there
    // already.
    if (fs::create_directories(_saveFolder, failure); failure)
        throw std::system_error{failure, fmt::format("Could not make the folder \"{}\"", _saveFolder)};
    Log::Info("w {} h {} ppu {}", layout.Size.x, layout.Size.y, layout.PixelsPerUnit);

    std::vector<PuzzleMask::Point> points;
    for (const Ref<Node>& node : nodes)
    {
        points.push_back({.Position = _sourceSprite->Transform().InverseTransformPoint(node->Position()),
                          .NoiseOffset = chance.Range(0, MaxNoiseOffset)});
    }
    return WritePieces(PuzzleMask{layout, points}, points.size(), _saveFolder);
}

void MaskSlicer::DeclareFields(FieldList& fields)
{
    fields.Add("sourceSprite", _sourceSprite)
        .Add("PointsObjectName", _pointsObjectName)
        .Add("PiecesParent", _piecesParent)
        .Add("noiseScale", _noiseScale)
        .Add("noiseAmplitude", _noiseAmplitude)
        .Add("textureMaxSize", _textureMaxSize)
        .Add("saveFolder", _saveFolder);
}

void MaskSlicer::RemoveOldPieces() const
{
    if (!_piecesParent)
        return;
    // Clearing PiecesParent would destroy the slicer in the middle of its work. The check starts
    // at the host's parent, so the host itself may be PiecesParent.
    if (const Node* parent = HostObject().Parent(); parent && parent->IsUnder(*_piecesParent))
        throw std::runtime_error{"PiecesParent loses its children, so the slicer can't be below it"};
    DestroyAllChildrenImmediate(*_piecesParent);
}

std::vector<Ref<Node>> MaskSlicer::FindPoints() const
{
    const Node* holder = nullptr;
    std::vector<Ref<Node>> points;
    // One walk does both jobs, which needs a node to be visited before those below it: nothing is
    // collected until the holder is found. A second node with the holder's name is a point if it
    // is below the first, and is ignored elsewhere.
    HostObject().ForEachNode(Inactive::Include, [&](Node& node) {
        if (holder && node.IsUnder(*holder))
            points.emplace_back(&node);
        else if (!holder && node.Name() == _pointsObjectName)
            holder = &node;
    });

    if (!holder)
        throw std::runtime_error{fmt::format("There is no points object \"{}\" under the slicer", _pointsObjectName)};
    if (points.empty())
        throw std::runtime_error{fmt::format("The points object \"{}\" has no points below it", _pointsObjectName)};
    return points;
}

PuzzleMask::Layout MaskSlicer::MeasureMask() const
{
    if (!_sourceSprite || !_sourceSprite->CurrentSprite())
        throw std::runtime_error{"Source sprite not assigned!"};

    const float pixelsPerUnit = _sourceSprite->CurrentSprite()->Layout().PixelsPerUnit;
    // Drops a part of a pixel: 130.6 becomes 130.61 with the slack and then 130.
    const Vector2 size = glm::trunc(_sourceSprite->Bounds().Size() * pixelsPerUnit + RoundingSlack);
    // Put as a negation so that NaN, which fails every comparison, is refused too. This has to
    // come before the size is turned into whole numbers.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= MaxSide && size.y <= MaxSide))
    {
        throw std::runtime_error{
            fmt::format("The mask would be {}x{} pixels; each side must be from 1 to {}", size.x, size.y, MaxSide)};
    }
    return {.Size = size,
            .PixelsPerUnit = pixelsPerUnit,
            .Centre = _sourceSprite->LocalBounds().Center(),
            .NoiseScale = _noiseScale,
            .NoiseAmplitude = _noiseAmplitude};
}
}
