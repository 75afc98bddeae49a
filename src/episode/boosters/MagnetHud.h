#pragma once

#include "engine/scene/Node.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The magnet that hangs over the field.
class MagnetHud final : public Component
{
public:
    /// Where the items stop on their way to the goals, one for each. They are read as it appears, so keep them still.
    std::vector<Ref<Node>> Points;

private:
    void DeclareFields(FieldList& fields) override;
};
}
