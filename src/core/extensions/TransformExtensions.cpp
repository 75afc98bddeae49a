/*
 * Collects the nodes of a subtree by their tag, depth first, and destroys a node's direct
 * children.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/scene/Node.h"

namespace Vasker::Core::inline TransformExtensions
{
namespace
{
void CollectBelow(const Node& parent, std::string_view tag, bool includeInactive, std::vector<Ref<Node>>& found)
{
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        Node& node = **child;
        if (node.Tag() == tag && (includeInactive || node.IsActiveInHierarchy()))
            found.emplace_back(&node);
        // Goes on below nodes that were not taken, so a parent without the tag does not hide
        // children that have it.
        CollectBelow(node, tag, includeInactive, found);
    }
}
}

// Destroys at most as many children as there were at the start, so children that keep adding
// others cannot make it run forever. Some of those added may therefore remain.
void DestroyAllChildrenImmediate(Node& parent)
{
    // A child may take others with it as it goes, or add new ones.
    for (std::size_t left = parent.Children().size(); left > 0 && !parent.Children().empty(); --left)
        parent.Children().front()->DestroyImmediate();
}

std::vector<Ref<Node>> FindAllWithTag(Node& root, std::string_view tag, bool includeSelf, bool includeInactive)
{
    std::vector<Ref<Node>> found;
    if (includeSelf && root.Tag() == tag)
        found.emplace_back(&root);
    CollectBelow(root, tag, includeInactive, found);
    return found;
}
}
