#pragma once

#include "engine/render/Batcher.h"

namespace Vasker::Engine
{
/// The shaders of one Program. Their attributes are the members of Vertex, in that order.
class GlProgram
{
public:
    /// Throws with the driver's complaint.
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
