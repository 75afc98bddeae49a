#pragma once

#include "core/Prelude.h"
#include "engine/ui/ScrollRect.h"

#include <set>

namespace Vasker::Core
{
/// A row inside a list: a scroll view that hands each drag which begins vertically to the scroll view around it.
///
///     <HorizontalScrollPassThrough content="Content" horizontal="true"/>
class HorizontalScrollPassThrough final : public ScrollRect
{
public:
    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void SendToParent(void (ScrollRect::*handler)(const PointerEventData&), const PointerEventData& event) const;

    /// By pointer, so that a second finger does not take the first one's drag away from the parent.
    std::set<int> _routeToParent;
};
}
