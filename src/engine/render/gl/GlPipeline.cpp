#include "engine/render/gl/GlPipeline.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Vasker::Engine
{
namespace
{
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// GL takes a place in the bound buffer as a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

void SetSwitch(GLenum capability, bool isOn)
{
    (isOn ? glEnable : glDisable)(capability);
}

void SetColorWrites(bool isOn)
{
    glColorMask(isOn, isOn, isOn, isOn);
}

void SetClip(const Rect& clip, const GlPipeline::Viewport& viewport)
{
    const Vector2Int min = glm::round(clip.Min);
    const Vector2Int size = Vector2Int{glm::round(clip.Max)} - min;
    SetSwitch(GL_SCISSOR_TEST, size != viewport.Size);
    glScissor(viewport.Origin.x + min.x, viewport.Origin.y + min.y, size.x, size.y);
}

void SetStencil(const Paint& paint)
{
    const bool isWriting = paint.StencilWrites != 0;
    SetSwitch(GL_STENCIL_TEST, isWriting || paint.StencilBits != 0);
    SetColorWrites(!isWriting);
    glStencilMask(paint.StencilWrites);
    if (isWriting)
        glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    else
        glStencilFunc(GL_EQUAL, paint.StencilValues, paint.StencilBits);
}

void ClearStencil()
{
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void ClearPicture(const GlPipeline::Viewport& viewport, Color background)
{
    glDisable(GL_SCISSOR_TEST);
    SetColorWrites(true);
    if (viewport.Origin != Vector2Int{})
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
    }
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
}

GlPipeline::GlPipeline()
{
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Tint)));
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
}

GlPipeline::~GlPipeline()
{
    // A program that is in use would only be marked for deletion.
    glUseProgram(0);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

int GlPipeline::Draw(const Batcher& batcher, const Viewport& viewport, Color background)
{
    glViewport(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
    ClearPicture(viewport, background);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Upload(batcher.Quads());

    int calls = 0;
    for (const Batch& batch : batcher.Batches())
    {
        if (batch.ClearsStencil)
            ClearStencil();
        else if (DrawBatch(batch, viewport))
            ++calls;
    }
    return calls;
}

Pixels GlPipeline::Read(const Viewport& viewport)
{
    const auto [origin, size] = viewport;
    Pixels picture{size};
    std::vector<std::uint8_t>& bytes = picture.Bytes;
    bytes.resize(picture.TotalBytes());
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    // GL gives the bottom row first.
    const auto row = [&](int y) { return std::span{bytes}.subspan(4uL * size.x * y, 4uL * size.x); };
    for (int y = 0; y < size.y / 2; ++y)
        std::ranges::swap_ranges(row(y), row(size.y - 1 - y));
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 255;
    return picture;
}

void GlPipeline::Upload(std::span<const Quad> quads)
{
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= _indexedQuads)
        return;

    constexpr std::size_t FewestIndexedQuads = 2048;
    _indexedQuads = std::bit_ceil(std::max(quads.size(), FewestIndexedQuads));
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad)
    {
        for (const GLuint corner : QuadIndices)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span{indices}.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

bool GlPipeline::DrawBatch(const Batch& batch, const Viewport& viewport)
{
    const Paint& paint = batch.With;
    if (paint.Source && !_textures->Bind(*paint.Source))
        return false;

    _programs.try_emplace(paint.Shader, paint.Shader).first->second.Use(paint, viewport.Size);
    SetSwitch(GL_BLEND, paint.IsBlended);
    SetClip(paint.Clip, viewport);
    SetStencil(paint);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.QuadCount * QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstQuad * sizeof QuadIndices));
    return true;
}
}
