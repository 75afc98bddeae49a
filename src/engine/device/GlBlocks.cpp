/*
 * Looks for the S3TC extension among the current context's extension names, which ES 3 gives one
 * at a time by index, and passes over a null name.
 */
#include "engine/device/GlBlocks.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Vasker::Engine
{
bool GlTakesBlocks()
{
    constexpr std::string_view Needed = "GL_EXT_texture_compression_s3tc";
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        if (extension && extension == Needed)
            return true;
    }
    return false;
}
}
