/*
 * Decodes a picture with stb_image, which is asked for four channels whatever the file holds, and
 * copies it texel by texel into a Pixels while multiplying the colour by alpha.
 */
#include "authoring/ReadPng.h"

#include "engine/base/ScopeExit.h"

#include <stb_image.h>

namespace Vasker::Authoring
{
Pixels ReadPng(const std::string& path)
{
    Pixels pixels;
    stbi_uc* const bytes = stbi_load(path.c_str(), &pixels.Size.x, &pixels.Size.y, nullptr, STBI_rgb_alpha);
    if (!bytes)
        throw std::runtime_error{fmt::format("Could not read the picture \"{}\"", path)};
    const ScopeExit release{[bytes] { stbi_image_free(bytes); }};

    pixels.Bytes.reserve(pixels.TotalBytes());
    for (const stbi_uc* texel = bytes; texel != bytes + pixels.TotalBytes(); texel += STBI_rgb_alpha)
    {
        const stbi_uc alpha = texel[3];
        for (const stbi_uc channel : {texel[0], texel[1], texel[2]})
            pixels.Bytes.push_back((channel * alpha + 127) / 255);
        // Alpha itself goes in unmultiplied, as the fourth byte.
        pixels.Bytes.push_back(alpha);
    }
    return pixels;
}
}
