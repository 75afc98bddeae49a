#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Subscription.h"

#include <vector>

namespace Vasker::Engine
{
class FrameLoop;
class Node;

/// Runs layout groups and size fitters in each frame's Layout phase, where something has changed.
///
/// Groups that stand directly in each other form one tree, which is laid out as a whole: all widths, then all heights.
class LayoutSystem
{
public:
    explicit LayoutSystem(FrameLoop& frames);

    void MarkDirty(Node& node);

    /// Brings `node` and everything under it up to date now, for code that is about to measure it.
    void Rebuild(Node& node);

    /// The same for everything.
    void RebuildAll() { RebuildDirty(nullptr); }

    bool IsDirty() const { return !_dirtyRoots.empty(); }

private:
    void RebuildDirty(const Node* within);
    Ref<Node> TakeOutermost(const Node* within);
    void LayOut(Node& root);

    std::vector<Ref<Node>> _dirtyRoots;
    const Node* _rootInWork = nullptr;
    Subscription _frameWork;
};
}
