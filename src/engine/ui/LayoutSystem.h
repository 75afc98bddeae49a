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

    /// Brings every active layout up to date now, for code that is about to measure something.
    void RebuildAll();

    /// The same, and puts back whatever was moved by hand in the tree that `node` belongs to.
    void Rebuild(Node& node);

    bool IsDirty() const { return !_dirtyRoots.empty(); }

private:
    /// Null when there is none.
    Node* TakeOutermostRoot();

    std::vector<Ref<Node>> _dirtyRoots;
    const Node* _rootInWork = nullptr;
    Subscription _frameWork;
};
}
