#pragma once

#include "engine/render/Texture.h"

namespace Vasker::Engine
{
/// The GL side of the textures that one engine has drawn. A texture that outlives it finds it gone and leaves GL alone.
class GlTextures : public std::enable_shared_from_this<GlTextures>
{
public:
    /// The context must be current.
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Uploads whatever GL lacks of the texture, and binds it. False when its pixels went with an earlier engine.
    bool Bind(Texture& texture);
    void Free(const Texture& texture);

private:
    void Upload(Texture& texture);
    void UploadBands(Texture& texture);
    /// Of each level, those from `top` at the finest, into the bound texture.
    void UploadRows(int top, const Pixels& rows) const;

    /// Whether GL keeps pictures in blocks as they are. Where it cannot, none may reach it.
    bool _takesBlocks;
    std::vector<unsigned> _names;
};
}
