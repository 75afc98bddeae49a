#pragma once

#include "engine/render/Batcher.h"

namespace Vasker::Engine
{
/// The shaders of one Program. Their attributes are the members of Vertex, in that order.
class GlProgram
{
public:
    /// The program that draws batches of `program`: an untinted batch is drawn as a tinted one, with a white tint, to
    /// the same bytes. The software GL makes the code that sets up triangles once for each set of inputs that fragment
    /// shaders read, at its first draw, and that takes some milliseconds; so the common programs read the same ones.
    static Program Drawing(Program program);

    /// One of those that Drawing gives. Throws with the driver's complaint.
    explicit GlProgram(Program program);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use(const Paint& paint, Vector2 screenSize) const;

private:
    unsigned _name;
    int _screenSize;
    int _accent;
    int _shape;
    int _reach;
};
}
