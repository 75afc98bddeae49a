#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Vasker::Core::GameCore
{
inline namespace TransformExtensions
{
/// The names from the root down, with "/" between them.
inline std::string GetHierarchyPath(const Node& childObject)
{
    const Node* parent = childObject.Parent();
    return parent ? GetHierarchyPath(*parent) + '/' + childObject.Name() : childObject.Name();
}
}
}
