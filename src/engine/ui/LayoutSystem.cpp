#include "engine/ui/LayoutSystem.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Trees that keep unsettling each other carry on in the next frame instead of hanging this one.
constexpr std::size_t MaxKnockOnLayouts = 1000;

Node& LayoutRootOf(Node& node)
{
    return LayoutGroup::IsMember(node) ? LayoutRootOf(*node.Parent()) : node;
}

int DepthOf(const Node& node)
{
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

void ArrangeTree(const Node& node, Axis axis)
{
    node.ForEachRunning<LayoutGroup>([&](LayoutGroup& group) {
        group.Arrange(axis);
        group.ForEachMember([axis](const Node& child) { ArrangeTree(child, axis); });
    });
}

void LayOut(const Node& root)
{
    for (const Axis axis : BothAxes)
    {
        root.ForEachRunning<ContentSizeFitter>([axis](ContentSizeFitter& fitter) { fitter.Fit(axis); });
        ArrangeTree(root, axis);
    }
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
    if (&root == _rootInWork || !(root.HasRunning<LayoutGroup>() || root.HasRunning<ContentSizeFitter>()))
        return;
    if (std::ranges::find(_dirtyRoots, &root, &Ref<Node>::Get) == _dirtyRoots.end())
        _dirtyRoots.emplace_back(&root);
}

void LayoutSystem::RebuildAll()
{
    if (_rootInWork)
        return;

    for (std::size_t budget = _dirtyRoots.size() + MaxKnockOnLayouts; budget > 0; --budget)
    {
        _rootInWork = TakeOutermostRoot();
        if (!_rootInWork)
            return;
        LogFailureOf([this] { LayOut(*_rootInWork); });
    }
    _rootInWork = nullptr;
}

void LayoutSystem::Rebuild(Node& node)
{
    MarkDirty(node);
    RebuildAll();
}

Node* LayoutSystem::TakeOutermostRoot()
{
    std::erase_if(_dirtyRoots, [](const Ref<Node>& root) { return !root; });
    if (_dirtyRoots.empty())
        return nullptr;

    // An outer tree goes first, since it may resize the ones that stand somewhere inside it.
    const auto outermost =
        std::ranges::min_element(_dirtyRoots, {}, [](const Ref<Node>& root) { return DepthOf(*root); });
    // It may have joined another tree since it was marked.
    Node& root = LayoutRootOf(**outermost);
    _dirtyRoots.erase(outermost);
    return &root;
}
}
