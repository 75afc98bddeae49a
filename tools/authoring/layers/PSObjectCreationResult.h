#pragma once

#include "authoring/layers/PSObjectData.h"
#include "engine/scene/Node.h"

namespace Vasker::Authoring
{
/// The node that was made for one part of a layered image.
struct PSObjectCreationResult
{
    bool HasParentGroup() const { return ParentGroup != nullptr; }

    Ref<Node> CreatedObject;
    std::shared_ptr<const IPSPart> Part;

    /// Null at the top level.
    std::shared_ptr<const PSGroup> ParentGroup;
};
}
