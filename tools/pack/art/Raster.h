#pragma once

#include "pack/art/Bitmap.h"
#include "pack/art/Drawing.h"

namespace Vasker::Pack
{
class BuildCache;

/// A drawing as texels. They stay compressed until a page needs them, as most pages are already made.
class Raster
{
public:
    /// Renders it, unless the cache has it. Any thread may do so. Throws MarkupError.
    Raster(const Drawing& drawing, BuildCache& cache);

    Engine::Vector2Int Size() const { return _facts.Size; }
    bool IsOpaque() const { return _facts.IsOpaque; }

    /// The part of the drawing that it shows, with y pointing down.
    const Engine::Rect& Box() const { return _facts.Box; }

    /// The same for the same texels.
    const std::string& Hash() const { return _hash; }
    Bitmap Unpack() const;

private:
    struct Facts
    {
        Engine::Vector2Int Size;
        Engine::Rect Box;
        bool IsOpaque = false;
    };

    /// The facts, and then the compressed texels.
    static std::string Make(const Drawing& drawing);

    Facts _facts;
    std::string _texels;
    std::string _hash;
};
}
