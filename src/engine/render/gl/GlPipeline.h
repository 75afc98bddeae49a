#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

#include <map>
#include <memory>
#include <optional>

namespace Vasker::Engine
{
/// Hands batches to GL, and owns every GL object needed for that. The context must be current for all of it.
class GlPipeline
{
public:
    /// Where the picture lies in the target, in pixels from its lower left corner.
    struct Viewport
    {
        Vector2Int Origin;
        Vector2Int Size;
    };

    /// Keeps its programs as the driver gives them in `programCache`, unless that is empty.
    explicit GlPipeline(const std::filesystem::path& programCache = {});
    GlPipeline(const GlPipeline&) = delete;
    GlPipeline& operator=(const GlPipeline&) = delete;
    ~GlPipeline();

    /// Clears the picture to `background` and the rest of the target to black, and draws. Gives the draw calls made.
    /// Programs compiled on the way are kept in the cache's file.
    int Draw(const Batcher& batcher, const Viewport& viewport, Color background);

    /// The picture as it is now, fully opaque.
    static Pixels Read(const Viewport& viewport);

    /// Uploads it now, and not when it is first drawn.
    void Prepare(Texture& texture) { _textures->Bind(texture); }

    /// Does one short step of readying, ahead of the first frames, each program and the driver's code for drawing with
    /// it, which many drivers make only at its first draw: a software GL takes milliseconds for the first. It draws
    /// into a target of its own and leaves what is drawn alone. False when there is nothing to do now: the step that is
    /// due waits for the driver, or all are done.
    bool Rehearse();
    bool IsRehearsed() const;

private:
    /// The batch from which on the picture can be seen, and what of it is drawn: none before it, and of its own
    /// quads those from the last that hides all that was drawn earlier.
    struct Cover
    {
        std::size_t Index = 0;
        /// None where every quad can be seen.
        std::optional<Batch> Seen;
    };

    Cover FindCover(const Batcher& batcher, const Viewport& viewport);
    /// A cover of one plain colour is cleared to, and is then left out of its batch.
    static void ClearToCover(const Batcher& batcher, const Viewport& viewport, Batch& cover);
    void Upload(std::span<const Quad> quads);
    bool DrawBatch(const Batch& batch, const Viewport& viewport);

    /// Holds what the rehearsal draws into and with while it lasts.
    struct Stage;

    GlProgram& ProgramFor(Program drawing);

    unsigned _vertexArray = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::size_t _indexedQuads = 0;

    GlProgramCache _programCache;
    GlLinking _linking{_programCache};
    /// Each is linked when it is rehearsed or first needed, whichever comes first.
    std::map<Program, GlProgram> _programs;
    std::shared_ptr<GlTextures> _textures = std::make_shared<GlTextures>();

    /// Steps of the rehearsal done so far.
    std::size_t _rehearsed = 0;
    std::unique_ptr<Stage> _stage;
};
}
