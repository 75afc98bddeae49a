/*
 * Turns the pages of a ScrollSnap by drag, flick, tap and wheel and checks where it settles. The
 * fixture fills the book and runs frames, which leaves it on page 2 of 0 to 3. ExpectOpenAt then
 * compares the page number, the page's edges in the world and the bullets, so a test makes its
 * gesture, waits for the turn to end and names the page.
 */
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace Vasker::Engine
{
namespace
{
/// Three pages are added to a book that has its last page already, and it opens on the third.
class ScrollSnapTest : public CanvasTest
{
protected:
    ScrollSnapTest()
    {
        const Ref<Node> last = Pages->Find("Last");
        for (int page = 0; page < 3; ++page)
        {
            Pages->CreateChild("Page")->AddComponent<Image>();
            Root->Find("Bullets")->CreateChild("Bullet")->AddComponent<Toggle>();
        }
        // PageCount is 4 with Last counted in, so this is page 2, and it has to hold although the
        // next line reorders the pages.
        Book->SetStartingPage(Book->PageCount() - 2);
        last->SetAsLastSibling();
        RunFrames();
    }

    void ExpectOpenAt(int page)
    {
        EXPECT_EQ(Book->CurrentPage(), page);
        const Rect shown = Pages->Children()[page]->Rectangle()->WorldRect();
        const Rect view = Book->Transform().Rectangle()->WorldRect();
        EXPECT_NEAR(shown.Min.x, view.Min.x, 0.05f);
        EXPECT_NEAR(shown.Max.x, view.Max.x, 0.05f);
        for (const Ref<Toggle>& bullet : Root->GetComponentsInChildren<Toggle>())
            EXPECT_EQ(bullet->IsOn(), bullet->HostObject().SiblingIndex() == page);
    }

    const Ref<Node> Root = BuildCanvas(R"(
        <Node name="Book" inset="0"><Image/>
          <ScrollSnap pagination="../Bullets"/><ScrollRect content="Pages" horizontal="true"/>
          <Node name="Pages" inset="0"><Node name="Last" size="10 10"/></Node>
        </Node>
        <Node name="Bullets"/>)");
    const Ref<ScrollSnap> Book = Root->GetComponentInChildren<ScrollSnap>();
    const Ref<Node> Pages = Root->Find("Book/Pages");
};

TEST_F(ScrollSnapTest, IsOnItsPageInTheFirstPictureAndAfterAResize)
{
    EXPECT_EQ(Book->PageCount(), 4);
    ExpectOpenAt(2);

    Device.Display().Resize({700, 960});
    RunFrames();
    ExpectOpenAt(2);
}

TEST_F(ScrollSnapTest, TurnsOnAFlickOrPastHalfWay)
{
    struct Gesture
    {
        float Pixels;
        bool IsFlick;
        int Page;
    };
    // Each case starts on the page where the one before ended, so their order matters. A page is
    // as wide as the 540 pixel screen: 250 falls short of half, 310 is past it. A flick turns one
    // page however long it is, as from 0 to 1 for 400 pixels, and the first and last page have
    // nothing beyond them.
    for (const auto [pixels, isFlick, page] : {Gesture{250, false, 2},
                                               {310, false, 1},
                                               {60, true, 0},
                                               {200, true, 0},
                                               {-400, true, 1},
                                               {-60, true, 2},
                                               {-310, false, 3},
                                               {-400, false, 3}})
    {
        SCOPED_TRACE(pixels);
        if (isFlick)
            Finger.Flick(ScreenCentre, {pixels, 0});
        else
            Finger.Drag(ScreenCentre, {pixels, 0});
        RunFor(1s);
        ExpectOpenAt(page);
    }
}

TEST_F(ScrollSnapTest, TapDuringATurnDoesNotLeaveItBetweenPages)
{
    Finger.Flick(ScreenCentre, {60, 0});
    Finger.Tap(ScreenCentre);
    RunFor(1s);
    ExpectOpenAt(1);
}

TEST_F(ScrollSnapTest, WheelTurnsAPageForEachWholeNotch)
{
    Mouse.MoveTo(ScreenCentre);
    // Three half notches make 1.5: one turn, from page 2 to 1, and the half left over turns none.
    for (int step = 0; step < 3; ++step, RunFrames())
        Device.Input().Wheel(0.5f);
    RunFor(1s);
    ExpectOpenAt(1);
}
}
}
