#pragma once

#include "authoring/mask/PuzzleMask.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"

#include <filesystem>

namespace Vasker::Authoring
{
struct MaskPiece
{
    std::filesystem::path File;

    /// Where its picture lies on the mask.
    TexelBox Window;
};

/// Cuts the area of a sprite into puzzle pieces with wavy edges, one around each point.
///
/// | sourceSprite               | the white background's renderer, whose bounds are the mask. Leave it unscaled and  |
/// |                            | unturned, as the bounds are measured in the world and the points in its own space  |
/// | PointsObjectName           | the first node of this name, from the slicer's own down, has the points below it   |
/// | PiecesParent               | loses its children first, if there is one                                          |
/// | noiseScale, noiseAmplitude | how fine and how strong the waves are                                              |
/// | textureMaxSize             | has no effect                                                                      |
/// | saveFolder                 | from the working directory; made when it is missing                                |
class MaskSlicer final : public Component
{
public:
    /// In pixels. A piece's picture may be a square of the mask's longer side.
    static constexpr int MaxSide = 8192;

    /// Writes "maskPiece_0.png", "maskPiece_1.png", … in the order of the points. At a fault it throws, and the files
    /// that were there are as they were.
    std::vector<MaskPiece> GeneratePuzzleMaskPieces(Random& chance);

private:
    void DeclareFields(FieldList& fields) override;

    void RemoveOldPieces() const;
    std::vector<Ref<Node>> FindPoints() const;
    PuzzleMask::Layout MeasureMask() const;

    Ref<SpriteRenderer> _sourceSprite;
    std::string _pointsObjectName = "cats";
    Ref<Node> _piecesParent;
    float _noiseScale = 1.5f;
    float _noiseAmplitude = 2;
    int _textureMaxSize = 256;
    std::string _saveFolder = "Assets/SlicedSprites/";
};
}
