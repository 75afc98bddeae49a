#pragma once

#include "engine/ui/ScrollRect.h"

namespace Vasker::Engine
{
/// Makes a book of the horizontal ScrollRect on its node. The active children of the content are the pages, which it
/// lays side by side, each as large as the viewport. A flick, a drag past half-way or the wheel turns one.
///
///     <ScrollRect content="Pages" horizontal="true"/>
///     <ScrollSnap pagination="Bullets"/>
///
/// The toggles on the children of `pagination`, if there is one, show which page is open. The content
/// must have no layout group or size fitter.
class ScrollSnap final : public Component, public IScrollHandler
{
public:
    int PageCount() const;

    /// From 0: the page that is open, or that it is turning to.
    int CurrentPage() const;

    /// Opens the book at that page without turning to it. Pages may still be added or reordered in the same frame.
    void SetStartingPage(int page);

private:
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScroll(const PointerEventData& event) override;

    Ref<ScrollRect> Scroller() const { return HostObject().GetComponent<ScrollRect>(); }
    float PositionOfCurrentPage() const;
    void TurnTo(int page);
    void OnReleased();
    void Step();
    void LayOutPages() const;
    void ShowBullets() const;

    int _page = 0;
    Ref<Node> _pagination;

    /// The part of a notch that a touchpad has scrolled so far.
    float _wheelNotches = 0;

    /// The content's width when the book was last put on its page; empty until then.
    std::optional<float> _openedWidth;
};
}
