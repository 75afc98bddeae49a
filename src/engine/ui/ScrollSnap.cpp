/*
 * Turns the content's children into pages that the scroller comes to rest on. A released drag or
 * the wheel picks a page through TurnTo, which gives the scroller that page's normalised position
 * to rest at. Each layout step sizes the pages, jumps to the current one when the content's width
 * has changed, and then updates the bullets.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"

#include <cmath>

namespace Vasker::Engine
{
namespace
{
const Registered<ScrollSnap> Registration;

/// Canvas units a second.
constexpr float FlickSpeed = 500;

bool IsPage(const std::unique_ptr<Node>& node)
{
    return node->IsActive() && node->Rectangle();
}
}

int ScrollSnap::PageCount() const
{
    const Ref<RectTransform> content = Scroller()->Content();
    return content ? static_cast<int>(std::ranges::count_if(content->HostObject().Children(), IsPage)) : 0;
}

int ScrollSnap::CurrentPage() const
{
    // With no pages the upper bound is -1, so the outer maximum comes last to give 0.
    return std::max(0, std::min(_page, PageCount() - 1));
}

void ScrollSnap::SetStartingPage(int page)
{
    _page = page;
    // Without a known width the next step jumps to the page instead of gliding.
    _openedWidth.reset();
}

void ScrollSnap::DeclareFields(FieldList& fields)
{
    fields.Add("page", _page).Add("pagination", _pagination);
}

void ScrollSnap::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<ScrollRect>();
}

void ScrollSnap::OnEnable()
{
    _openedWidth.reset();
    Scroller()->Released().Subscribe([this] { OnReleased(); }).AddTo(WhileRunning());
    FrameLoop::Current().On(FramePhase::Layout, [this] { Step(); }).AddTo(WhileRunning());
}

void ScrollSnap::OnDisable()
{
    // Otherwise the scroller would go on being drawn to the page.
    if (const Ref<ScrollRect> scroller = Scroller())
        scroller->SetRestingPosition(Axis::Horizontal, std::nullopt);
}

void ScrollSnap::OnScroll(const PointerEventData& event)
{
    // Fractions are carried over: from 0, three events of 0.4 turn one page back and leave 0.2.
    const float whole = std::trunc(_wheelNotches + event.WheelNotches);
    _wheelNotches += event.WheelNotches - whole;
    TurnTo(CurrentPage() - static_cast<int>(whole));
}

float ScrollSnap::PositionOfCurrentPage() const
{
    // The second of four pages lies at 1 / 3. A single page divides by 0, which gives 0.
    return DivideOrZero(static_cast<float>(CurrentPage()), static_cast<float>(PageCount() - 1));
}

void ScrollSnap::TurnTo(int page)
{
    _page = page;
    _page = CurrentPage();
    Scroller()->SetRestingPosition(Axis::Horizontal, PositionOfCurrentPage());
}

void ScrollSnap::OnReleased()
{
    const float pages = Scroller()->NormalizedPosition(Axis::Horizontal) * static_cast<float>(PageCount() - 1);
    const float velocity = Scroller()->Velocity(Axis::Horizontal);
    // Halfway between pages 1 and 2, a flick of 600 goes on to 2 and one of -600 back to 1.
    if (std::abs(velocity) < FlickSpeed)
        TurnTo(static_cast<int>(std::round(pages)));
    else
        TurnTo(static_cast<int>(velocity > 0 ? std::ceil(pages) : std::floor(pages)));
}

void ScrollSnap::Step()
{
    const Ref<ScrollRect> scroller = Scroller();
    if (!scroller->Content())
        return;

    // Comes first, since the width measured below follows from the page count.
    LayOutPages();
    if (const float width = scroller->Content()->Size().x; std::exchange(_openedWidth, width) != width)
    {
        scroller->SetRestingPosition(Axis::Horizontal, PositionOfCurrentPage());
        scroller->SetNormalizedPosition(Axis::Horizontal, PositionOfCurrentPage());
    }
    ShowBullets();
}

void ScrollSnap::LayOutPages() const
{
    // Anchors keep every page as large as the viewport, whatever becomes of that.
    const auto span = [](RectTransform& rectangle, float from, float to) {
        if (rectangle.AnchorMin() == Vector2{from, 0} && rectangle.AnchorMax() == Vector2{to, 1})
            return;
        rectangle.SetAnchors({from, 0}, {to, 1});
        rectangle.SetOffsets({}, {});
    };

    RectTransform& content = *Scroller()->Content();
    const auto count = static_cast<float>(PageCount());
    // Three pages make the content three times as wide as its parent, and the second page takes up
    // 1/3 to 2/3 of it.
    span(content, 0, count);

    float page = 0;
    for (std::size_t index = 0; index < content.HostObject().Children().size(); ++index)
    {
        if (const auto& child = content.HostObject().Children()[index]; IsPage(child))
        {
            span(*child->Rectangle(), page / count, (page + 1) / count);
            ++page;
        }
    }
}

void ScrollSnap::ShowBullets() const
{
    int page = 0;
    // Bullets are counted by running toggles, so children without one take no number.
    for (std::size_t index = 0; _pagination && index < _pagination->Children().size(); ++index)
        _pagination->Children()[index]->ForEachRunning<Toggle>(
            [&](Toggle& bullet) { bullet.SetOn(page++ == CurrentPage()); });
}
}
