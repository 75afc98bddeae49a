#pragma once

#include "core/Prelude.h"
#include "engine/base/Ref.h"

#include <string_view>
#include <vector>

namespace Vasker::Engine
{
class Node;
}

namespace Vasker::Core
{
inline namespace TransformExtensions
{
void DestroyAllChildrenImmediate(Node& parent);

/// Parents come before their children, and later children before earlier ones. The root counts even when inactive.
std::vector<Ref<Node>> FindAllWithTag(Node& root, std::string_view tag, bool includeSelf, bool includeInactive);
}
}
