#include "engine/render/gl/GlTextures.h"

#include "engine/device/GlBlocks.h"
#include "engine/render/Blocks.h"

#include <GLES3/gl3.h>
// After GL's own types.
#include <GLES2/gl2ext.h>

#include <utility>

namespace Vasker::Engine
{
namespace
{
GLenum LayoutOf(const Pixels& pixels)
{
    return pixels.Format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

/// How GL stores a texture of that format. Opaque blocks go as the kind whose texels may be clear where a block's ends
/// come in the other order, since that is how Unblock reads them too.
GLenum StorageOf(PixelFormat format)
{
    switch (format)
    {
    case PixelFormat::Distance:
        return GL_R8;
    case PixelFormat::OpaqueBlocks:
        return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case PixelFormat::Blocks:
        return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    case PixelFormat::Rgba:
        break;
    }
    return GL_RGBA8;
}

void SetSampling(const Pixels& pixels)
{
    // Blending two levels makes a frame over a third longer on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, pixels.Levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pixels.Format == PixelFormat::Distance)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}
}

GlTextures::GlTextures() : _takesBlocks{GlTakesBlocks()} {}

GlTextures::~GlTextures()
{
    glDeleteTextures(static_cast<GLsizei>(_names.size()), _names.data());
}

bool GlTextures::Bind(Texture& texture)
{
    const Pixels& pixels = texture._pixels;
    if (texture._store.expired())
    {
        if (pixels.Bytes.empty() && texture._bands.empty())
            return false;
        Upload(texture);
    }
    else
    {
        glBindTexture(GL_TEXTURE_2D, texture._glName);
        if (const int rows = texture._staleTo - texture._staleFrom; rows > 0)
        {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._staleFrom, pixels.Size.x, rows, LayoutOf(pixels),
                            GL_UNSIGNED_BYTE, &pixels.Bytes[pixels.TexelBytes() * pixels.Size.x * texture._staleFrom]);
        }
    }
    texture._staleFrom = texture._staleTo = 0;
    UploadBands(texture);
    return true;
}

void GlTextures::Free(const Texture& texture)
{
    std::erase(_names, texture._glName);
    glDeleteTextures(1, &texture._glName);
}

void GlTextures::Upload(Texture& texture)
{
    glGenTextures(1, &texture._glName);
    _names.push_back(texture._glName);
    texture._store = weak_from_this();

    Pixels& pixels = texture._pixels;
    glBindTexture(GL_TEXTURE_2D, texture._glName);
    // Pages come unpacked where the display says that GL cannot keep blocks, but those loaded before it knew come in
    // them, and are unpacked here.
    const PixelFormat stored = IsBlocks(pixels.Format) && !_takesBlocks ? PixelFormat::Rgba : pixels.Format;
    glTexStorage2D(GL_TEXTURE_2D, pixels.Levels, StorageOf(stored), pixels.Size.x, pixels.Size.y);
    SetSampling(pixels);

    if (!pixels.Bytes.empty())
        UploadRows(0, pixels);
    if (!texture._isChangeable)
        pixels.Bytes = std::vector<std::uint8_t>{};
}

void GlTextures::UploadBands(Texture& texture)
{
    // One at a time, so that the main memory of each goes before the next is copied.
    for (Texture::Band& band : texture._bands)
        UploadRows(band.Top, std::exchange(band.Rows, {}));
    texture._bands.clear();
}

void GlTextures::UploadRows(int top, const Pixels& rows) const
{
    if (IsBlocks(rows.Format) && !_takesBlocks)
        return UploadRows(top, Unblock(rows));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t* bytes = rows.Bytes.data();
    for (int level = 0; level < rows.Levels; ++level)
    {
        const Vector2Int size = rows.LevelSize(level);
        const std::size_t levelBytes = rows.LevelBytes(level);
        if (IsBlocks(rows.Format))
        {
            glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, size.x, size.y, StorageOf(rows.Format),
                                      static_cast<GLsizei>(levelBytes), bytes);
        }
        else
        {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, size.x, size.y, LayoutOf(rows), GL_UNSIGNED_BYTE,
                            bytes);
        }
        bytes += levelBytes;
    }
}
}
