#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace Vasker::Pack
{
/// Premultiplied RGBA, top row first.
class Bitmap
{
public:
    /// Transparent.
    explicit Bitmap(Engine::Vector2Int size);
    Bitmap(Engine::Vector2Int size, std::span<const std::uint8_t> bytes);

    Engine::Vector2Int Size() const { return _size; }
    std::string_view Bytes() const;
    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(_texels.data()); }

    bool IsOpaque() const;

    /// The smallest box around all that is not transparent. Its size is 0 when there is nothing.
    Engine::TexelBox InkBox() const;

    void SwapRedAndBlue();

    /// Puts the upper left corner of `source` at `origin`, and fills all of `area` from it. Beyond the source's
    /// edges, those are repeated.
    void Fill(const Engine::TexelBox& area, const Bitmap& source, Engine::Vector2Int origin);

    /// The next mip level of a bitmap whose sides are even.
    Bitmap Halved() const;

private:
    using Texel = std::array<std::uint8_t, 4>;

    const Texel* Row(int y) const { return &_texels[static_cast<std::size_t>(y) * _size.x]; }
    Texel* Row(int y) { return &_texels[static_cast<std::size_t>(y) * _size.x]; }

    Engine::Vector2Int _size;
    std::vector<Texel> _texels;
};
}
