/*
 * Lifts an element above the tutorial's darkening and checks that everything is put back
 * afterwards. HighlightTest builds a Darken canvas that covers the screen, and under it a clipped
 * list with the element in it. Highlight and Unhighlight are then judged by which node is hit in
 * the middle of the screen and by the layer and order of what sorts itself. The last test takes
 * parts away between the calls.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/CanvasTest.h"
#include "tutorials/overlay/UIHighlightable.h"

namespace Vasker::Tutorials
{
namespace
{
class HighlightTest : public CanvasTest
{
protected:
    /// The element that `xml` describes, in a clip under a darkening.
    Ref<Node> BuildElement(const std::string& xml)
    {
        // The XML passed in has to have a node named "Element" at its top, since the result is
        // looked up by that path.
        Build(R"(<Node name="Darken"><Canvas sortingLayer="Tutorial"/><GraphicRaycaster/><Image/></Node>)");
        return BuildCanvas(R"(<Node name="List"><RectClip/><CanvasGroup/>)" + xml + "</Node>")->Find("List/Element");
    }

    std::string Hit() const { return TheEngine->Rendering().TopNodeAt(ScreenCentre)->Name(); }

    template <class T>
    static std::string SortingOf(const Ref<Node>& node)
    {
        const T& sorted = *node->GetComponent<T>();
        return sorted.SortingLayerName() + " " + std::to_string(sorted.SortingOrder());
    }

    // Order 1 on the darkening's own layer, which is enough to be above it.
    const SortingInfo Lifted{SortingLayers::Tutorial, 1};
};

TEST_F(HighlightTest, APlainElementTakesTapsWhileLiftedAndKeepsNothingOfIt)
{
    const Ref<Node> element = BuildElement(R"(<Node name="Element"><Image/></Node>)");
    // The second time follows in the same frame.
    for (int time = 0; time < 2; ++time)
    {
        // No frame runs between the rounds, so the added components have to be gone as soon as
        // Unhighlight returns. Otherwise the second Highlight would meet the remains of the first.
        UIHighlightable highlightable{*element};
        highlightable.Highlight(Lifted);
        EXPECT_EQ(Hit(), "Element");
        highlightable.Unhighlight();
        EXPECT_EQ(Hit(), "Darken");
        EXPECT_FALSE(element->GetComponent<Canvas>());
        EXPECT_FALSE(element->GetComponent<GraphicRaycaster>());
    }
}

TEST_F(HighlightTest, WhatSortsByItselfChangesItsLayerAndGetsItBack)
{
    const Ref<Node> element = BuildElement(R"(<Node name="Element">
        <Canvas overrideSorting="true" sortingLayer="HUD" sortingOrder="4"/>
        <Node name="Badge" active="false"><Canvas overrideSorting="true" sortingLayer="UI" sortingOrder="5"/></Node>
        <Node name="Figure"><SortingGroup sortingOrder="6"/></Node></Node>)");
    // Reads the components anew on each call, so one lambda serves both before and after.
    const auto sortings = [&] {
        return std::array{SortingOf<Canvas>(element), SortingOf<Canvas>(element->Find("Badge")),
                          SortingOf<SortingGroup>(element->Find("Figure"))};
    };
    UIHighlightable highlightable{*element};
    highlightable.Highlight(Lifted);
    // Only the element itself takes the order 1. Parts that sort themselves move to the layer but
    // keep their orders 5 and 6, and this includes the inactive Badge.
    EXPECT_THAT(sortings(), testing::ElementsAre("Tutorial 1", "Tutorial 5", "Tutorial 6"));
    highlightable.Unhighlight();
    EXPECT_THAT(sortings(), testing::ElementsAre("HUD 4", "UI 5", "Default 6"));
}

TEST_F(HighlightTest, TheElementOrAnyPartOfItMayGoMeanwhile)
{
    const Ref<Node> element = BuildElement(R"(<Node name="Element"><Node name="Figure"><SortingGroup/></Node></Node>)");
    UIHighlightable highlightable{*element};
    // Both references are fetched before anything is destroyed. The same highlightable is used for
    // both rounds, so it still remembers parts that are gone.
    for (const Ref<Node>& going : {element->Find("Figure"), element})
    {
        going->Destroy();
        // Gives the destruction a frame to take effect.
        RunFrames();
        EXPECT_NO_THROW(highlightable.Highlight(Lifted));
        EXPECT_NO_THROW(highlightable.Unhighlight());
    }
}
}
}
