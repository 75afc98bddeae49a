#pragma once

#include "engine/scene/Node.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials
{
struct SortingInfo
{
    std::string SortingLayerName;
    int SortingOrder = 0;
};

class IHighlightable
{
public:
    virtual ~IHighlightable() = default;

    virtual void Highlight(const SortingInfo& info) = 0;
    virtual void Unhighlight() = 0;
};

/// Lifts a UI element above the darkening, where it stays bright and can be tapped.
class UIHighlightable final : public IHighlightable
{
public:
    explicit UIHighlightable(Node& element);

    void Highlight(const SortingInfo& info) override;

    /// Does nothing for an element that has gone.
    void Unhighlight() override;
};
}
