#pragma once

#include "data/Prelude.h"
#include "engine/base/Math.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// A colour as a member of a row.
struct SerializableColor
{
    void DeclareMembers(JsonMembers& members);

    Vasker::Engine::Color Color{0, 0, 0, 0};
};
}
