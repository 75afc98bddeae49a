#include "engine/render/Png.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace Vasker::Engine
{
void WritePng(const Pixels& pixels, const std::string& path)
{
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream file{path, std::ios::binary};
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool isEncoded = stbi_write_png_to_func(append, &file, pixels.Size.x, pixels.Size.y,
                                                  static_cast<int>(pixels.TexelBytes()), pixels.Bytes.data(), 0);
    if (!isEncoded || !file.flush())
        throw std::runtime_error{"Could not write \"" + path + "\""};
}
}
