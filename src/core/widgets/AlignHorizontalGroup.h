#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Vasker::Core
{
/// Has the horizontal layout group on its node line the children up anew, two frames after it starts.
class AlignHorizontalGroup final : public Component
{
private:
    void Start() override;

    Task<> Realign();
};
}
