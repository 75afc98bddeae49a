/*
 * Draws a background and a field of balls as textured quads. The constructor makes the GL objects
 * and the indices, which never change; Draw works out the corners from the field's present
 * positions and uploads them anew. Quad 0 is the background and quad n + 1 is ball n. The quads
 * are counted once, so the field must not gain positions later, and it must outlive this object,
 * which keeps a reference to it.
 */
#include "BareLoop.h"

#include <GLES3/gl3.h>

namespace Vasker::Bench
{
using namespace Engine;

namespace
{
// One attribute carries everything: xy is the place in clip space and zw is the uv. Its location 0
// is the one that the constructor sets up.
GLuint MakeProgram()
{
    const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 corner;
        out vec2 uv;
        void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })"},
                                                     {GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        uniform highp sampler2D source;
        in vec2 uv;
        out vec4 color;
        void main() { color = texture(source, uv); })"}};

    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : stages)
    {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// Uploads each level from one run of bytes. Only the width is read, so the picture must be square.
GLuint MakeTexture(const Pixels& pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::size_t start = 0;
    // LevelBytes gets the level before it is raised, so start moves on by the level just uploaded.
    for (int level = 0; level < pixels.Levels; start += pixels.LevelBytes(level++))
    {
        const int side = pixels.LevelSize(level).x;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.Bytes[start]);
    }
    // This filter reads the smaller levels, so GL counts the texture as complete only if they go
    // down to 1x1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
}
}

BareLoop::BareLoop(const SpriteField& field, const Pixels& background, const Pixels& ball)
    : _field{field}, _quads(field.Positions().size() + 1), _program{MakeProgram()},
      _background{MakeTexture(background)}, _ball{MakeTexture(ball)}
{
    _quads[0] = CornersAround(Vector2{SpriteField::ScreenSize} / 2.0f, static_cast<float>(background.Size.x));

    std::vector<GLuint> indices;
    // Two triangles to a quad: the second quad has vertices 4 to 7 and gets 4, 5, 6 and 4, 6, 7.
    for (GLuint first = 0; first < 4 * _quads.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    GLuint indexBuffer = 0;
    glGenVertexArrays(1, &_vertexArray);
    // Must be bound before the index buffer and the attribute are set, since it records both. Draw
    // then has only to bind it again.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

void BareLoop::Draw()
{
    const std::span<const Vector2> positions = _field.Positions();
    for (std::size_t index = 0; index < positions.size(); ++index)
        _quads[index + 1] = CornersAround(positions[index], SpriteField::SpriteSize);

    glViewport(0, 0, SpriteField::ScreenSize.x, SpriteField::ScreenSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // A new store each frame spares the driver a wait for the GPU, which may still be reading the
    // last one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_quads) * sizeof(Corners), _quads.data(), GL_STREAM_DRAW);

    // The last Draw left blending on, and the background needs none.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _background);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);

    glEnable(GL_BLEND);
    // Expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, _ball);
    // The last argument is an offset in bytes, which steps over the background's six indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * positions.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(6 * sizeof(GLuint)));
}

// On a screen 1000 wide, an x of 250 becomes 250 * 2 / 1000 - 1 = -0.5. v is 1 at the lower edge
// and 0 at the upper, so that the first row of a picture comes out on top.
BareLoop::Corners BareLoop::CornersAround(Vector2 center, float side)
{
    const Vector2 toClip = 2.0f / Vector2{SpriteField::ScreenSize};
    const Vector2 min = (center - side / 2) * toClip - 1.0f;
    const Vector2 max = (center + side / 2) * toClip - 1.0f;
    return {{{min, 0, 1}, {max.x, min.y, 1, 1}, {max, 1, 0}, {min.x, max.y, 0, 0}}};
}
}
