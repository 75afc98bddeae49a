/*
 * Checks a texture's shape and bytes, and keeps a coarse grid of where its alpha is at least half.
 * The bytes come whole with the constructor, in bands through Fill, or, for a changeable texture,
 * in boxes through Update. Bands may bring their part of the grid already measured, else Fill
 * measures it. A changeable texture counts as covered everywhere. Taking a new shape and
 * destruction both give up what the GL store holds for the texture.
 */
#include "engine/render/Texture.h"

#include "engine/render/Blocks.h"
#include "engine/render/gl/GlTextures.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vasker::Engine
{
// Otherwise a growing list of bands would copy their bytes.
static_assert(std::is_nothrow_move_constructible_v<Texture::Band>);

namespace
{
void CheckShape(const Pixels& pixels)
{
    // A longest side of 256 allows 9 levels, down to a single texel. A negative side turns into a
    // huge number here, but the test for sizes below 1 refuses it.
    const auto longestSide = static_cast<unsigned>(std::max(pixels.Size.x, pixels.Size.y));
    const auto mostLevels = static_cast<int>(std::bit_width(longestSide));
    if (pixels.Size.x < 1 || pixels.Size.y < 1 || pixels.Levels < 1 || pixels.Levels > mostLevels)
        throw std::invalid_argument{"A texture's size or number of levels is impossible"};
    // GL takes blocks only for a picture of whole ones, though its smaller levels may end within one.
    if (IsBlocks(pixels.Format) && pixels.Size % BlockSide != Vector2Int{})
        throw std::invalid_argument{"A texture in blocks must be whole blocks"};
}

/// The alpha of a texel of the rows, which begin on a row of blocks if they are in blocks.
std::uint8_t AlphaAt(const Pixels& rows, int x, int y)
{
    if (!IsBlocks(rows.Format))
    {
        // Alpha is a texel's last byte.
        return rows.Bytes[(static_cast<std::size_t>(y) * rows.Size.x + x + 1) * rows.TexelBytes() - 1];
    }
    // A row that ends within a block still takes up the whole block.
    const std::size_t across = (rows.Size.x + BlockSide - 1) / BlockSide;
    const std::size_t block = y / BlockSide * across + x / BlockSide;
    return AlphaOfBlock(rows.Format, &rows.Bytes[block * BlockBytes(rows.Format)], x % BlockSide, y % BlockSide);
}

/// Of a texture's coverage, in cells: a large texture answers for a few texels at once.
Vector2Int CoverageSize(Vector2Int textureSize)
{
    constexpr int MostCells = 256;
    // Each side is limited on its own: 1024 by 100 texels get 256 by 100 cells.
    return glm::min(textureSize, MostCells);
}

/// Which cells of the coverage of a texture of that loaded size the rows from `top` cover.
Texture::Band::Coverage MeasureRows(Vector2Int textureSize, int top, const Pixels& rows)
{
    const Vector2Int size = CoverageSize(textureSize);
    // The cell rows whose middles lie in the band: the first from its top, and those before its end.
    const auto middleOf = [&](int cell) { return (2 * cell + 1) * textureSize.y / (2 * size.y); };
    // With 1024 rows and 256 cells the middles are rows 2, 6, 10 and so on, so a band of rows 4 to
    // 7 answers for cell row 1 alone. A middle lies in just one of several adjoining bands, so
    // together they fill each cell row once. A thin band may hold no middle and gives no cells.
    int first = 0;
    while (first < size.y && middleOf(first) < top)
        ++first;
    int end = first;
    while (end < size.y && middleOf(end) < top + rows.Size.y)
        ++end;

    Texture::Band::Coverage coverage{textureSize, top, first,
                                     std::vector<bool>(static_cast<std::size_t>(end - first) * size.x)};
    for (int y = first; y < end; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            // One texel in the middle stands for its whole cell.
            const int column = (2 * x + 1) * textureSize.x / (2 * size.x);
            coverage.Cells[(y - first) * size.x + x] = AlphaAt(rows, column, middleOf(y) - top) >= 128;
        }
    }
    return coverage;
}
}

Texture::Texture(Pixels pixels, int skippedLevels)
{
    if (pixels.Bytes.size() != pixels.TotalBytes())
        throw std::invalid_argument{"A texture's bytes do not match its size"};
    TakeShape(pixels, skippedLevels);
    // TakeShape makes _pixels anew without bytes, so they can move in only after it, and the
    // coverage is read from them last.
    _pixels.Bytes = std::move(pixels.Bytes);
    TakeCoverage(MeasureRows(_pixels.Size, 0, _pixels));
}

Texture::Texture(Vector2Int size, int levels, int skippedLevels, PixelFormat format)
{
    TakeShape({.Size = size, .Format = format, .Levels = levels}, skippedLevels);
}

Texture::Texture(Vector2Int size, PixelFormat format) : _pixels{size, format}, _isChangeable{true}
{
    // Comes before the bytes are allocated, so that an impossible size never gets that far.
    CheckShape(_pixels);
    if (IsBlocks(format))
        throw std::invalid_argument{"A texture in blocks cannot be changed"};
    _pixels.Bytes.resize(_pixels.TotalBytes());
}

Texture::~Texture()
{
    LeaveGl();
}

void Texture::Reshape(Vector2Int size, int levels, int skippedLevels)
{
    TakeShape({.Size = size, .Format = _pixels.Format, .Levels = levels}, skippedLevels);
}

void Texture::TakeShape(const Pixels& shape, int skippedLevels)
{
    // Checked before anything is given up: if it throws, the texture keeps its old shape, bands
    // and place in GL.
    CheckShape(shape);
    LeaveGl();
    _pixels = Pixels{.Size = shape.Size, .Format = shape.Format, .Levels = shape.Levels};
    _bands.clear();
    _skippedLevels = skippedLevels;
    const Vector2Int cells = CoverageSize(_pixels.Size);
    // Nothing counts as covered until bytes or bands bring their part.
    _coverage.assign(static_cast<std::size_t>(cells.x) * cells.y, false);
}

void Texture::Band::MeasureCoverage(Vector2Int textureSize)
{
    // Reads only the band and the given size, nothing of the texture, so it can be done ahead of
    // Fill.
    Covered = MeasureRows(textureSize, Top, Rows);
}

void Texture::Fill(Band band)
{
    const Pixels& rows = band.Rows;
    const bool fits = rows.Size.x == _pixels.Size.x && rows.Format == _pixels.Format && rows.Levels == _pixels.Levels &&
                      band.Top >= 0 && band.Top + rows.Size.y <= _pixels.Size.y &&
                      rows.Bytes.size() == rows.TotalBytes();
    const int step = BandStep(_pixels);
    if (!fits || _isChangeable || band.Top % step != 0 || rows.Size.y % step != 0)
        throw std::invalid_argument{"The band does not fit the texture"};
    // Cells measured for another size or top would land in the wrong rows of the grid, for
    // instance after a Reshape.
    if (!band.Covered || band.Covered->TextureSize != _pixels.Size || band.Covered->Top != band.Top)
        band.MeasureCoverage(_pixels.Size);
    TakeCoverage(*band.Covered);
    // The cells are now in the texture's own grid, so the waiting band needn't carry them.
    band.Covered.reset();
    _bands.push_back(std::move(band));
}

int Texture::BandStep(const Pixels& shape)
{
    // Four levels without blocks give 1 << 3 = 8 rows, which shrink to exactly one row in the
    // smallest level. With blocks it is one row of blocks there.
    return (IsBlocks(shape.Format) ? BlockSide : 1) << (shape.Levels - 1);
}

void Texture::Update(const TexelBox& box, std::span<const std::uint8_t> bytes)
{
    const auto [origin, size] = box;
    // What the box leaves free beyond its far corner. A box 20 wide that starts at 90 in a width
    // of 100 leaves -10 and is refused.
    const Vector2Int spare = Size() - origin - size;
    if (!_isChangeable || std::min({origin.x, origin.y, size.x, size.y, spare.x, spare.y}) < 0)
        throw std::invalid_argument{"That part of the texture cannot be changed"};

    const std::size_t texelBytes = _pixels.TexelBytes();
    const std::size_t rowBytes = size.x * texelBytes;
    if (bytes.size() != rowBytes * size.y)
        throw std::invalid_argument{"The bytes do not match the box"};

    for (int row = 0; row < size.y; ++row)
    {
        const std::size_t start = ((origin.y + row) * Size().x + origin.x) * texelBytes;
        std::ranges::copy(bytes.subspan(row * rowBytes, rowBytes), _pixels.Bytes.data() + start);
    }
    // One span stands for all changed rows: while rows 10 to 20 are stale, a change to rows 50 to
    // 60 widens it to 10 to 60.
    _staleFrom = _staleFrom < _staleTo ? std::min(_staleFrom, origin.y) : origin.y;
    _staleTo = std::max(_staleTo, origin.y + size.y);
}

Rect Texture::UvOf(const TexelBox& box) const
{
    const Vector2 upperLeft = Vector2{box.Origin} / Vector2{Size()};
    const Vector2 lowerRight = Vector2{box.Origin + box.Size} / Vector2{Size()};
    // Texel rows count down from the top, so the lower edge has the larger v. The whole texture
    // gives (0, 1) and (1, 0).
    return {{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}};
}

bool Texture::Covers(Vector2 uv) const
{
    const Vector2Int size = CoverageSize(_pixels.Size);
    // A coordinate of exactly 1 would fall one cell past the end, as 256 among 256 cells, so it is
    // pulled back to the last.
    const Vector2Int cell = glm::clamp(Vector2Int{uv * Vector2{size}}, Vector2Int{0}, size - 1);
    // The flag is asked first, since the constructor for changeable textures leaves the grid
    // empty.
    return _isChangeable || _coverage[cell.y * size.x + cell.x];
}

void Texture::LeaveGl()
{
    // The store is held weakly, so one that has gone already is passed over. Emptying _store makes
    // a second call do nothing.
    if (const std::shared_ptr<GlTextures> store = std::exchange(_store, {}).lock())
        store->Free(*this);
}

void Texture::TakeCoverage(const Band::Coverage& coverage)
{
    // With 256 cells across, cell row 5 begins at 1280. The coverage must have been measured for
    // the present size.
    const auto start = static_cast<std::ptrdiff_t>(coverage.FirstRow) * CoverageSize(_pixels.Size).x;
    std::copy(coverage.Cells.begin(), coverage.Cells.end(), _coverage.begin() + start);
}
}
