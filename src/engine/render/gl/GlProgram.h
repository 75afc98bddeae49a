#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/gl/GlProgramCache.h"

namespace Vasker::Engine
{
/// How the driver links programs, and what it gave for them before.
struct GlLinking
{
    /// Asks the driver. Its programs are kept in `cache`, which must outlive them all.
    explicit GlLinking(GlProgramCache& cache);

    /// That of GL_KHR_parallel_shader_compile, which lets one ask whether a link is done.
    bool IsInBackground = false;

    /// The program binary formats that the driver takes; where it takes none, nothing is kept.
    std::vector<std::uint32_t> BinaryFormats;

    GlProgramCache& Cache;
};

/// The shaders of one Program. Their attributes are the members of Vertex, in that order.
class GlProgram
{
public:
    /// The program that draws batches of `program`: an untinted batch is drawn as a tinted one, with a white tint, to
    /// the same bytes. The software GL makes the code that sets up triangles once for each set of inputs that fragment
    /// shaders read, at its first draw, and that takes some milliseconds; so the common programs read the same ones.
    static Program Drawing(Program program);

    /// Has the driver link one of those that Drawing gives, from the binary that `linking` keeps for it if that is
    /// good, else from its sources. Where the driver links in the background, that goes on after it returns.
    GlProgram(Program program, GlLinking& linking);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Whether Use would not wait for the link.
    bool IsLinked() const;

    /// Waits for the link if need be. Throws with the driver's complaint, at every call, where it was refused.
    void Use(const Paint& paint, Vector2 screenSize);

private:
    void FinishLink();
    /// Tries the kept binary, and gives the program or 0.
    unsigned LinkFromBinary() const;
    void KeepBinary() const;

    GlLinking& _linking;
    std::string _sources;
    unsigned _name;
    bool _isFromBinary;
    bool _isFinished = false;
    int _screenSize = -1;
    int _accent = -1;
    int _shape = -1;
    int _reach = -1;
};
}
