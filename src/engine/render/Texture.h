#pragma once

#include "engine/render/Pixels.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace Vasker::Engine
{
class GlTextures;

/// A box of texels, measured from the upper left corner of their texture.
struct TexelBox
{
    Vector2Int Origin;
    Vector2Int Size;
};

/// Pixels to draw with, owned through std::shared_ptr. They reach GL when first drawn, so a run without pictures needs
/// none. From then on it belongs to the frame thread and to that engine, which it may safely outlive.
class Texture
{
public:
    /// Rows of every level of a texture's picture, from `Top` down in texels of its finest level that is loaded.
    struct Band
    {
        Band() = default;
        Band(int top, Pixels rows) noexcept : Top{top}, Rows{std::move(rows)} {}

        // Said not to throw, since glm's vectors do not say so and a list of bands would otherwise copy their bytes
        // each time it grows.
        Band(Band&&) noexcept = default;
        Band& operator=(Band&&) noexcept = default;
        Band(const Band&) = default;
        Band& operator=(const Band&) = default;
        ~Band() = default;

        /// Which cells of the coverage of a texture of that loaded size its rows cover. Any thread may do it, so that
        /// Fill need not do it on the frame thread.
        void MeasureCoverage(Vector2Int textureSize);

        /// Of the cells of a texture's coverage whose middles lie in a band's rows, row by row. It holds for that size
        /// of texture and that top of the band alone.
        struct Coverage
        {
            Vector2Int TextureSize;
            int Top = 0;
            int FirstRow = 0;
            std::vector<bool> Cells;
        };

        int Top = 0;
        Pixels Rows;
        /// None until measured.
        std::optional<Coverage> Covered;
    };

    /// One that never changes, and gives up its main memory once GL has it. Throws std::invalid_argument when the
    /// bytes do not match the size. The finest `skippedLevels` of its picture may be left out of `pixels`.
    explicit Texture(Pixels pixels, int skippedLevels = 0);

    /// The same of texels that come later, a band at a time, so that each can go as soon as GL has it. `size` is that
    /// of the finest level that is loaded. Until a band has come, what it covers is undefined.
    Texture(Vector2Int size, int levels, int skippedLevels, PixelFormat format = PixelFormat::Rgba);

    /// One that starts as zeros and is filled by Update. It has no mip levels. Throws std::invalid_argument for a
    /// format in blocks, since those cannot be changed a texel at a time.
    Texture(Vector2Int size, PixelFormat format);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// That of the full picture, also when levels were skipped.
    Vector2Int Size() const { return _pixels.Size * (1 << _skippedLevels); }
    int SkippedLevels() const { return _skippedLevels; }
    PixelFormat Format() const { return _pixels.Format; }

    /// With all its levels, wherever they are.
    std::size_t ByteSize() const { return _pixels.TotalBytes(); }

    /// Takes the same picture, in the same format, with another number of levels skipped, whose bands follow.
    void Reshape(Vector2Int size, int levels, int skippedLevels);

    /// Takes a band of a texture made by shape, and measures what it covers unless that was done for this texture and
    /// the band's place in it. Throws std::invalid_argument for one that does not fit it.
    void Fill(Band band);

    /// The rows by which bands begin and end: whole rows of every level, and in blocks whole rows of blocks.
    static int BandStep(const Pixels& shape);

    /// Replaces `box` by `bytes`, top row first and without padding. Throws std::invalid_argument for a texture that
    /// never changes, a box that does not fit, or the wrong number of bytes.
    void Update(const TexelBox& box, std::span<const std::uint8_t> bytes);

    /// The uv of the box's lower left corner as Min and of its upper right corner as Max. v runs down the rows.
    Rect UvOf(const TexelBox& box) const;

    /// Whether the texture is at least half opaque there, for hitting what a mask shows. A large texture answers for
    /// a few texels at once, and a changeable one always says yes.
    bool Covers(Vector2 uv) const;

private:
    friend GlTextures;

    void TakeShape(const Pixels& shape, int skippedLevels);
    void LeaveGl();
    void TakeCoverage(const Band::Coverage& coverage);

    /// The shape and, until GL has them, the bytes of a picture that came whole.
    Pixels _pixels;
    /// What GL has not seen yet of a picture that comes in bands.
    std::vector<Band> _bands;
    int _skippedLevels = 0;
    bool _isChangeable = false;
    std::vector<bool> _coverage;

    /// The rows that GL has not seen yet, from the first to just before the last.
    int _staleFrom = 0;
    int _staleTo = 0;

    std::weak_ptr<GlTextures> _store;
    unsigned _glName = 0;
};
}
