#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>
// After GL's own types.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vasker::Engine
{
namespace
{
// The linker drops whichever outputs a fragment shader leaves unread.
constexpr const char* VertexShader = R"(#version 300 es
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 vertexUv;
    layout(location = 2) in vec4 vertexTint;
    uniform vec2 screenSize;
    out vec2 uv;
    out vec4 tint;
    out vec2 pixel;
    void main()
    {
        uv = vertexUv;
        tint = vertexTint;
        pixel = position;
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* FragmentHead = R"(#version 300 es
    precision highp float;
    uniform highp sampler2D source;
    uniform vec4 accent;
    uniform vec4 shape;
    uniform vec2 reach;
    in vec2 uv;
    in vec4 tint;
    in vec2 pixel;
    out vec4 color;
)";

// shape.x is the field's value on the edge, and reach is how much it changes over one unit of uv. That gives edges one
// pixel soft at any size; the slope of the samples would not, being level in the middle of every stroke. Four samples
// keep the thin strokes and narrow gaps of small text.
constexpr const char* TextShader = R"(
    const float Softness = 0.6;
    void main()
    {
        vec2 right = dFdx(uv);
        vec2 up = dFdy(uv);
        float perPixel = length(vec4(right * reach, up * reach)) * 0.7071;
        vec2 one = 0.3 * right + 0.1 * up;
        vec2 other = 0.3 * up - 0.1 * right;
        vec4 field = vec4(texture(source, uv + one).r, texture(source, uv - one).r,
                          texture(source, uv + other).r, texture(source, uv - other).r);
        // However small the text, the field's far end must stay clear.
        float ramp = clamp(perPixel * Softness, 1e-4, 2.0 * shape.x);
        color = tint * dot(clamp((field - shape.x) / ramp + 0.5, 0.0, 1.0), vec4(0.25));
    })";

// shape.xyz is the band's plane over the screen, and shape.w is 1 for a plain colour.
constexpr const char* ShineShader = R"(
    void main()
    {
        vec4 base = max(texture(source, uv), shape.w) * tint;
        vec4 light = accent * smoothstep(0.0, 1.0, 1.0 - abs(dot(shape.xyz, vec3(pixel, 1.0))));
        color = vec4(base.rgb * (1.0 - light.a) + light.rgb * base.a, base.a);
    })";

// shape is the sprite's box of uv, beyond which its neighbours in the atlas lie. reach is the line's width in uv.
// Ink and Paper are the brightnesses between which the picture's own strokes fade into the fill.
constexpr const char* ContourShader = R"(
    const float Fill = 0.18;
    const float Ink = 0.3;
    const float Paper = 0.7;
    float alphaAt(vec2 offset)
    {
        vec2 at = uv + offset * reach;
        vec2 within = step(shape.xy, at) * step(at, shape.zw);
        return texture(source, at).a * within.x * within.y;
    }
    float thinnest(vec2 offset)
    {
        vec2 turned = vec2(-offset.y, offset.x);
        return min(min(alphaAt(offset), alphaAt(-offset)), min(alphaAt(turned), alphaAt(-turned)));
    }
    void main()
    {
        vec4 texel = texture(source, uv);
        float core = min(texel.a, min(thinnest(vec2(1.0, 0.0)), thinnest(vec2(0.7071))));
        float paper = smoothstep(Ink, Paper, max(texel.r, max(texel.g, texel.b)));
        color = accent * tint.a * (texel.a - core * paper * (1.0 - Fill));
    })";

const char* FragmentBody(Program program)
{
    switch (program)
    {
    case Program::Flat:
        // It reads uv as well only to take the same inputs as the others, and no quad's uv is that large.
        return "void main() { color = uv.x + uv.y > 1e30 ? vec4(0.0) : tint; }";
    case Program::Textured:
        throw std::logic_error{"It is drawn by the tinted program"};
    case Program::Tinted:
        return "void main() { color = texture(source, uv) * tint; }";
    case Program::Text:
        return TextShader;
    case Program::Shine:
        return ShineShader;
    case Program::Contour:
        return ContourShader;
    case Program::Cutout:
        return "void main() { if (texture(source, uv).a < 0.5) discard; color = vec4(0.0); }";
    }
    throw std::logic_error{"No such program"};
}

void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It goes when the program does.
    glDeleteShader(shader);
}

std::string SourcesOf(Program program)
{
    return std::string{VertexShader} + '\0' + FragmentHead + FragmentBody(program);
}

GLuint BeginLink(Program program)
{
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, {VertexShader});
    Attach(name, GL_FRAGMENT_SHADER, {FragmentHead, FragmentBody(program)});
    glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(name);
    return name;
}

bool HasExtension(std::string_view wanted)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        if (name && std::string_view{name} == wanted)
            return true;
    }
    return false;
}

std::vector<std::uint32_t> BinaryFormats()
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    std::vector<GLint> formats(static_cast<std::size_t>(std::max(count, 0)));
    if (!formats.empty())
        glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    return {formats.begin(), formats.end()};
}
}

GlLinking::GlLinking(GlProgramCache& cache)
    : IsInBackground{HasExtension("GL_KHR_parallel_shader_compile")}, BinaryFormats{Engine::BinaryFormats()},
      Cache{cache}
{
}

Program GlProgram::Drawing(Program program)
{
    return program == Program::Textured ? Program::Tinted : program;
}

GlProgram::GlProgram(Program program, GlLinking& linking)
    : _linking{linking}, _sources{SourcesOf(program)}, _name{LinkFromBinary()}, _isFromBinary{_name != 0}
{
    if (!_isFromBinary)
        _name = BeginLink(program);
}

unsigned GlProgram::LinkFromBinary() const
{
    const std::optional<GlProgramCache::Binary> binary = _linking.Cache.Find(_sources);
    if (!binary || std::ranges::find(_linking.BinaryFormats, binary->Format) == _linking.BinaryFormats.end())
        return 0;

    // A driver checks what it is given, and refuses a binary that it did not make or that was damaged.
    const GLuint name = glCreateProgram();
    glProgramBinary(name, binary->Format, binary->Bytes.data(), static_cast<GLsizei>(binary->Bytes.size()));
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return name;
    glDeleteProgram(name);
    return 0;
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_name);
}

bool GlProgram::IsLinked() const
{
    if (_isFinished || _isFromBinary || !_linking.IsInBackground)
        return true;
    // Unlike the link's status, this never waits for it.
    GLint isDone = GL_FALSE;
    glGetProgramiv(_name, GL_COMPLETION_STATUS_KHR, &isDone);
    return isDone != GL_FALSE;
}

void GlProgram::Use(const Paint& paint, Vector2 screenSize)
{
    if (!_isFinished)
        FinishLink();

    // GL ignores an input that the program lacks.
    const Color accent = paint.Accent.ToColor();
    glUseProgram(_name);
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    glUniform4f(_accent, accent.R, accent.G, accent.B, accent.A);
    glUniform4f(_shape, paint.Shape.x, paint.Shape.y, paint.Shape.z, paint.Shape.w);
    glUniform2f(_reach, paint.Reach.x, paint.Reach.y);
}

void GlProgram::FinishLink()
{
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
    {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(_name, complaint.size(), nullptr, complaint.data());
        throw std::runtime_error{std::string{"A shader was refused: "} + complaint.data()};
    }
    _screenSize = glGetUniformLocation(_name, "screenSize");
    _accent = glGetUniformLocation(_name, "accent");
    _shape = glGetUniformLocation(_name, "shape");
    _reach = glGetUniformLocation(_name, "reach");
    _isFinished = true;
    if (!_isFromBinary && !_linking.BinaryFormats.empty())
        KeepBinary();
}

void GlProgram::KeepBinary() const
{
    GLint length = 0;
    glGetProgramiv(_name, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    GlProgramCache::Binary binary{.Bytes = std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
    GLenum format = 0;
    glGetProgramBinary(_name, length, &length, &format, binary.Bytes.data());
    binary.Bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    binary.Format = format;
    if (!binary.Bytes.empty())
        _linking.Cache.Keep(_sources, std::move(binary));
}
}
