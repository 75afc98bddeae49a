#include "engine/ui/LayoutSystem.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutController.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Trees that keep unsettling each other carry on in the next frame instead of hanging this one.
constexpr std::size_t MaxKnockOnLayouts = 1000;

bool IsGroup(const Node* node)
{
    return node && node->Rectangle() && node->HasRunning<ILayoutGroup>();
}

Node& LayoutRootOf(Node& node)
{
    return IsGroup(node.Parent()) ? LayoutRootOf(*node.Parent()) : node;
}

int DepthOf(const Node& node)
{
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

void LayOutAlong(Axis axis, Node& node)
{
    if (!node.Rectangle() || !node.IsActiveInHierarchy())
        return;

    node.ForEachRunning<ILayoutFitter>([axis](ILayoutFitter& fitter) { fitter.Fit(axis); });
    if (!IsGroup(&node))
        return;

    node.ForEachRunning<ILayoutGroup>([axis](ILayoutGroup& group) { group.Arrange(axis); });
    // By index, because whatever hears of a new size may change the children.
    for (std::size_t index = 0; index < node.Children().size(); ++index)
        LayOutAlong(axis, *node.Children()[index]);
}
}

void MarkLayoutDirty(const Component& component)
{
    if (component.HostObject().IsActiveInHierarchy())
        CurrentEngine().Layout().MarkDirty(component.HostObject());
}

LayoutSystem::LayoutSystem(FrameLoop& frames) : _frameWork{frames.On(FramePhase::Layout, [this] { RebuildAll(); })} {}

void LayoutSystem::MarkDirty(Node& node)
{
    Node& root = LayoutRootOf(node);
    // The sizes that a layout hands out are no reason to do it again.
    if (&root == _rootInWork || !(IsGroup(&root) || root.HasRunning<ILayoutFitter>()))
        return;
    if (std::ranges::find(_dirtyRoots, &root, &Ref<Node>::Get) == _dirtyRoots.end())
        _dirtyRoots.emplace_back(&root);
}

void LayoutSystem::Rebuild(Node& node)
{
    // The groups around it have a say in its size.
    Node& root = LayoutRootOf(node);
    MarkDirty(root);
    RebuildDirty(&root);
}

void LayoutSystem::RebuildDirty(const Node* within)
{
    for (std::size_t budget = _dirtyRoots.size() + MaxKnockOnLayouts; budget > 0; --budget)
    {
        const Ref<Node> root = TakeOutermost(within);
        if (!root)
            return;
        LayOut(LayoutRootOf(*root));
    }
}

Ref<Node> LayoutSystem::TakeOutermost(const Node* within)
{
    std::erase_if(_dirtyRoots, [](const Ref<Node>& root) { return !root; });

    // An outer tree goes first, since it may resize the ones that stand somewhere inside it.
    auto outermost = _dirtyRoots.end();
    for (auto root = _dirtyRoots.begin(); root != _dirtyRoots.end(); ++root)
    {
        if ((!within || (*root)->IsUnder(*within)) &&
            (outermost == _dirtyRoots.end() || DepthOf(**root) < DepthOf(**outermost)))
            outermost = root;
    }
    if (outermost == _dirtyRoots.end())
        return nullptr;

    const Ref<Node> taken = *outermost;
    _dirtyRoots.erase(outermost);
    return taken;
}

void LayoutSystem::LayOut(Node& root)
{
    const ScopeExit restore{[this, outer = std::exchange(_rootInWork, &root)] { _rootInWork = outer; }};
    LogFailureOf([&root] {
        LayOutAlong(Axis::Horizontal, root);
        LayOutAlong(Axis::Vertical, root);
    });
}
}
