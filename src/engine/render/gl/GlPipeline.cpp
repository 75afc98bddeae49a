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

/// Those that the start's frames draw with come first.
constexpr std::array Rehearsed{Program::Tinted, Program::Text,    Program::Flat,
                               Program::Shine,  Program::Contour, Program::Cutout};

/// Each program is linked and drawn with once, and then the stage goes.
constexpr std::size_t RehearsalSteps = 2 * Rehearsed.size() + 1;

/// The size of the rehearsal's target, in pixels.
constexpr Vector2Int StageSize{1, 1};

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

/// In whole pixels of the picture.
struct Scissor
{
    explicit Scissor(const Rect& clip) : Min{glm::round(clip.Min)}, Size{Vector2Int{glm::round(clip.Max)} - Min} {}

    Vector2Int Min;
    Vector2Int Size;
};

void SetClip(const Rect& clip, const GlPipeline::Viewport& viewport)
{
    const Scissor scissor{clip};
    SetSwitch(GL_SCISSOR_TEST, scissor.Size != viewport.Size);
    glScissor(viewport.Origin.x + scissor.Min.x, viewport.Origin.y + scissor.Min.y, scissor.Size.x, scissor.Size.y);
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

/// Whether its quads replace every pixel that they cover: opaque, without a clip, a stencil or a shader that leaves
/// pixels out.
bool PaintsOver(const Paint& paint, const GlPipeline::Viewport& viewport)
{
    const bool writesEveryPixel =
        paint.Shader == Program::Flat || paint.Shader == Program::Tinted || paint.Shader == Program::Textured;
    const Scissor scissor{paint.Clip};
    return writesEveryPixel && !paint.IsBlended && paint.StencilBits == 0 && paint.StencilWrites == 0 &&
           scissor.Min == Vector2Int{} && scissor.Size == viewport.Size;
}

/// Whether it is a rectangle over the whole picture.
bool CoversAll(const Quad& quad, const GlPipeline::Viewport& viewport)
{
    // Drawn as two triangles, one on each side of the line from the first corner to the third.
    const Vector2 one = quad[0].Position;
    const Vector2 other = quad[2].Position;
    const auto isCorner = [&](Vector2 point) {
        return (point == Vector2{one.x, other.y} || point == Vector2{other.x, one.y});
    };
    if (!isCorner(quad[1].Position) || !isCorner(quad[3].Position) || quad[1].Position == quad[3].Position)
        return false;
    const Vector2 min = glm::min(one, other);
    const Vector2 max = glm::max(one, other);
    return min.x <= 0 && min.y <= 0 && max.x >= static_cast<float>(viewport.Size.x) &&
           max.y >= static_cast<float>(viewport.Size.y);
}

/// The state that every draw of a frame shares.
void BeginDrawing(const GlPipeline::Viewport& viewport)
{
    glViewport(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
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

/// A target and a picture to draw into and with, and a quad over all of that target.
struct GlPipeline::Stage
{
    Stage()
    {
        glGenRenderbuffers(1, &Colors);
        glBindRenderbuffer(GL_RENDERBUFFER, Colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, StageSize.x, StageSize.y);
        glGenFramebuffers(1, &Target);
        glBindFramebuffer(GL_FRAMEBUFFER, Target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Colors);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage()
    {
        glDeleteFramebuffers(1, &Target);
        glDeleteRenderbuffers(1, &Colors);
    }

    GLuint Colors = 0;
    GLuint Target = 0;
    Texture Picture{StageSize, PixelFormat::Rgba};
    Quad Cover{Vertex{{0, 0}, {0, 0}, {}}, Vertex{{1, 0}, {1, 0}, {}}, Vertex{{1, 1}, {1, 1}, {}},
               Vertex{{0, 1}, {0, 1}, {}}};
};

namespace
{
/// Programs that one driver gave are kept for it alone.
std::string DriverName()
{
    std::string name;
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION})
    {
        const auto* text = reinterpret_cast<const char*>(glGetString(part));
        name += std::string{text ? text : ""} + ';';
    }
    return name;
}
}

GlPipeline::GlPipeline(const std::filesystem::path& programCache) : _programCache{programCache, DriverName()}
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
    _stage.reset();
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

int GlPipeline::Draw(const Batcher& batcher, const Viewport& viewport, Color background)
{
    BeginDrawing(viewport);
    ClearPicture(viewport, background);
    Upload(batcher.Quads());

    const std::span<const Batch> batches = batcher.Batches();
    Cover cover = FindCover(batcher, viewport);
    if (cover.Seen && cover.Seen->With.Shader == Program::Flat)
        ClearToCover(batcher, viewport, *cover.Seen);
    int calls = 0;
    for (std::size_t index = 0; index < batches.size(); ++index)
    {
        const Batch& batch = batches[index];
        if (batch.ClearsStencil)
            ClearStencil();
        // What is hidden still counts where it sets the stencil.
        else if (index < cover.Index && batch.With.StencilWrites == 0)
            continue;
        else if (index == cover.Index && cover.Seen && cover.Seen->QuadCount == 0)
            continue;
        else if (DrawBatch(index == cover.Index && cover.Seen ? *cover.Seen : batch, viewport))
            ++calls;
    }
    // A program that the rehearsal did not reach was compiled for this frame, and the next start should find it.
    _programCache.Save();
    return calls;
}

GlPipeline::Cover GlPipeline::FindCover(const Batcher& batcher, const Viewport& viewport)
{
    const std::span<const Batch> batches = batcher.Batches();
    for (std::size_t index = batches.size(); index-- > 0;)
    {
        const Batch& batch = batches[index];
        if (batch.ClearsStencil || !PaintsOver(batch.With, viewport))
            continue;
        const std::span<const Quad> quads = batcher.Quads().subspan(batch.FirstQuad, batch.QuadCount);
        for (std::size_t quad = quads.size(); quad-- > 0;)
        {
            if (!CoversAll(quads[quad], viewport))
                continue;
            // A picture that cannot be had is not drawn, and hides nothing.
            if (batch.With.Source && !_textures->Bind(*batch.With.Source))
                return {};
            Batch seen = batch;
            seen.FirstQuad += quad;
            seen.QuadCount -= quad;
            return {index, seen};
        }
    }
    return {};
}

void GlPipeline::ClearToCover(const Batcher& batcher, const Viewport& viewport, Batch& cover)
{
    const Quad& plain = batcher.Quads()[cover.FirstQuad];
    if (!std::ranges::all_of(plain, [&](const Vertex& corner) { return corner.Tint == plain[0].Tint; }))
        return;

    // The same bytes as the quad would leave, also in alpha, and no shader to make for it.
    const Color tint = plain[0].Tint.ToColor();
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
    SetColorWrites(true);
    glClearColor(tint.R, tint.G, tint.B, tint.A);
    glClear(GL_COLOR_BUFFER_BIT);
    ++cover.FirstQuad;
    --cover.QuadCount;
}

bool GlPipeline::Rehearse()
{
    if (IsRehearsed())
        return false;
    if (_rehearsed == RehearsalSteps - 1)
    {
        _stage.reset();
        _programCache.Save();
        ++_rehearsed;
        return false;
    }

    // Where the driver links in the background, all links begin before any draw waits for one. Elsewhere each
    // program is drawn with once it is linked, since the first draw of all takes longest.
    const std::size_t count = Rehearsed.size();
    const bool isLink = _linking.IsInBackground ? _rehearsed < count : _rehearsed % 2 == 0;
    const Program program = Rehearsed[_linking.IsInBackground ? _rehearsed % count : _rehearsed / 2];
    GlProgram& linked = ProgramFor(program);
    if (!isLink && !linked.IsLinked())
        return false;
    ++_rehearsed;
    if (isLink)
        return true;

    // The frames' own target stays bound for them, and the rest of the state that this sets each frame sets anew.
    GLint framesTarget = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framesTarget);
    if (!_stage)
        _stage = std::make_unique<Stage>();
    glBindFramebuffer(GL_FRAMEBUFFER, _stage->Target);
    const Viewport stage{{}, StageSize};
    BeginDrawing(stage);
    Upload({&_stage->Cover, 1});
    const Paint paint{.Source = &_stage->Picture, .Shader = program, .Clip = {{}, Vector2{StageSize}}};
    DrawBatch({.With = paint, .QuadCount = 1}, stage);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framesTarget));
    return true;
}

bool GlPipeline::IsRehearsed() const
{
    return _rehearsed >= RehearsalSteps;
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

    ProgramFor(GlProgram::Drawing(paint.Shader)).Use(paint, viewport.Size);
    SetSwitch(GL_BLEND, paint.IsBlended);
    SetClip(paint.Clip, viewport);
    SetStencil(paint);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.QuadCount * QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstQuad * sizeof QuadIndices));
    return true;
}

GlProgram& GlPipeline::ProgramFor(Program drawing)
{
    return _programs.try_emplace(drawing, drawing, _linking).first->second;
}
}
