/*
 * Tests how layout groups, fitters and measured elements settle into sizes and positions. Trees
 * are built from markup, laid out by running frames or by asking for a rebuild, and compared as
 * text made by Places. Changes must mark the layout dirty by themselves, while a settled tree has
 * to stay quiet. Several cases depend on widths being settled before heights, since wrapping text
 * can only tell its height once it knows its width.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "support/PixelTest.h"
#include "support/TestFont.h"

#include <fmt/format.h>

#include <cmath>

namespace Vasker::Engine
{
namespace
{
/// Behaves like wrapping text: one line of `length`, or as many lines as its width calls for.
class Paragraph final : public Component, public ILayoutElement
{
public:
    LayoutRequest Measure(Axis axis) override
    {
        ++MeasureCount;
        // The height follows from the width held at this moment: a length of 500 at a width of 200
        // gives 2.5, so three lines and a height of 30.
        const float lines = std::ceil(Length / Transform().Rectangle()->Size().x);
        return {.Preferred = axis == Axis::Horizontal ? Length : lines * 10};
    }

    float Length = 0;
    int MeasureCount = 0;

private:
    void DeclareFields(FieldList& fields) override { fields.Add("length", Length); }
    // A new width may mean another number of lines, so the height has to be asked for again.
    void OnRectChanged() override { MarkLayoutDirty(*this); }
};

const Registered<Paragraph> Registration{"Paragraph"};

class LayoutTest : public PixelTest
{
protected:
    /// Each child as "left,top widthxheight", measured from the parent's upper left corner.
    static std::string Places(const Ref<Node>& parent)
    {
        const Vector2 corner = parent->Rectangle()->WorldPointAt({0, 1});
        std::vector<std::string> places;
        for (const auto& child : parent->Children())
        {
            const Rect box = child->Rectangle()->WorldRect();
            // World y grows upwards, so it is subtracted from the parent's upper edge to count
            // downwards.
            places.push_back(fmt::format("{:g},{:g} {:g}x{:g}", box.Min.x - corner.x, corner.y - box.Max.y, box.Width(),
                                         box.Height()));
        }
        return fmt::to_string(fmt::join(places, " | "));
    }

    // The group only places the children, whose widths stay as given, and the fitter makes the row
    // 20 + 30 + 40 plus two gaps of 10, or 110 wide.
    Ref<Node> BuildFittedRow()
    {
        const Ref<Node> row = Build(R"(
            <Node size="0 50">
              <HorizontalLayoutGroup spacing="10"/><ContentSizeFitter fitWidth="true"/>
              <Node name="A" size="20 50"/><Node name="B" size="30 50"/><Node name="C" size="40 50"/>
            </Node>)");
        RunFrames();
        return row;
    }
};

TEST_F(LayoutTest, GroupsShareOutTheirRoom)
{
    // Padding is left, bottom, right, top. With expandWidth the spare 200 is halved, making slots
    // of 140 and 160 in which the children are centred at 50 and 190. With controlWidth they ask
    // for 100 and 120; the spare 80 goes to the flexible one, or is split 1 to 3 with expansion. A
    // spacing of 140 leaves 160, halfway between the minimum total of 100 and the preferred 220,
    // so both end halfway, at 80. At 280 the minimum sizes overflow evenly: 380 in 300 starts at
    // -40.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<HorizontalLayoutGroup/>)", "100,40 40x20 | 140,30 60x40"},
        {R"(<HorizontalLayoutGroup padding="1 2 3 4" spacing="5" alignment="0 1"/>)", "1,4 40x20 | 46,4 60x40"},
        {R"(<HorizontalLayoutGroup padding="1 2 3 4" spacing="5" alignment="1 0"/>)", "192,78 40x20 | 237,58 60x40"},
        {R"(<VerticalLayoutGroup padding="1 2 3 4" spacing="5" alignment="0 1"/>)", "1,4 40x20 | 1,29 60x40"},
        {R"(<VerticalLayoutGroup alignment="1 0"/>)", "260,40 40x20 | 240,60 60x40"},
        {R"(<HorizontalLayoutGroup expandWidth="true"/>)", "50,40 40x20 | 190,30 60x40"},
        // The flexible child takes what is spare; with expansion the other gets a share by weight.
        {R"(<HorizontalLayoutGroup controlWidth="true"/>)", "0,40 100x20 | 100,30 200x40"},
        {R"(<HorizontalLayoutGroup controlWidth="true" expandWidth="true"/>)", "0,40 120x20 | 120,30 180x40"},
        // Too little room squeezes the children, but never below their minimum.
        {R"(<HorizontalLayoutGroup controlWidth="true" spacing="140"/>)", "0,40 80x20 | 220,30 80x40"},
        {R"(<HorizontalLayoutGroup controlWidth="true" spacing="280"/>)", "-40,40 60x20 | 300,30 40x40"},
        {R"(<VerticalLayoutGroup controlWidth="true"/>)", "100,20 100x20 | 0,40 300x40"},
        {R"(<VerticalLayoutGroup controlWidth="true" padding="0 0 250 0"/>)", "-5,20 60x20 | 0,40 50x40"},
    };
    for (const auto& [group, expected] : cases)
    {
        // The children differ in pivot and anchor so that a group that relied on either would put
        // them in the wrong place.
        const Ref<Node> parent = Build(fmt::format(R"(
            <Node size="300 100">{}
              <Node size="40 20" pivot="0 0"><LayoutElement minWidth="60" preferredWidth="100"/></Node>
              <Node size="60 40" anchor="1 0"><LayoutElement minWidth="40" preferredWidth="120" flexibleWidth="3"/></Node>
            </Node>)",
                                                   group));
        RunFrames();
        EXPECT_EQ(Places(parent), expected) << group;
    }
}

TEST_F(LayoutTest, FollowsEveryChangeOfTheChildren)
{
    const Ref<Node> row = BuildFittedRow();
    const auto widthAfterFrame = [&] {
        RunFrames();
        return row->Rectangle()->Size().x;
    };
    EXPECT_EQ(widthAfterFrame(), 110);

    row->Find("A")->Rectangle()->SetSize({25, 50});
    EXPECT_EQ(widthAfterFrame(), 115);
    row->Find("B")->SetActive(false);
    EXPECT_EQ(widthAfterFrame(), 75);
    row->Find("B")->SetActive(true);
    EXPECT_EQ(widthAfterFrame(), 115);

    const Ref<LayoutElement> element = row->Find("C")->AddComponent<LayoutElement>();
    // Settles the addition of the component first, so that the next width can only come from the
    // change of the flag.
    RunFrames();
    element->SetIgnoresLayout(true);
    // C and one gap drop out: 25 + 10 + 30.
    EXPECT_EQ(widthAfterFrame(), 65);
    element->DestroyImmediate();
    EXPECT_EQ(widthAfterFrame(), 115);

    row->Find("A")->DestroyImmediate();
    row->Find("C")->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Places(row), "0,0 40x50 | 50,0 30x50");
}

TEST_F(LayoutTest, DisabledGroupLeavesEverythingAloneUntilItIsEnabled)
{
    const Ref<Node> row = BuildFittedRow();
    const Ref<LayoutGroup> group = row->GetComponent<LayoutGroup>();

    group->SetEnabled(false);
    row->Find("C")->SetAsFirstSibling();
    RunFrames();
    // Places lists children in sibling order, so C now comes first but is still where it was, at
    // 70.
    EXPECT_EQ(Places(row), "70,0 40x50 | 0,0 20x50 | 30,0 30x50");

    // Enabling must itself ask for a layout, as nothing else changes before the frame.
    group->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Places(row), "0,0 40x50 | 50,0 20x50 | 80,0 30x50");
}

TEST_F(LayoutTest, NestedGroupsAroundWrappingTextSettleAtOnceAndThenRest)
{
    const Ref<Node> list = Build(R"(
        <Node size="400 0">
          <VerticalLayoutGroup spacing="5"/><ContentSizeFitter fitHeight="true"/>
          <Node name="Bubble" size="1 1">
            <VerticalLayoutGroup padding="10 10 10 10" controlWidth="true" controlHeight="true"/>
            <LayoutElement preferredWidth="220"/><ContentSizeFitter fitWidth="true" fitHeight="true"/>
            <Node name="Text" size="1 1"><Paragraph length="500"/></Node>
          </Node>
          <Node size="50 50"/>
        </Node>)");
    const Ref<Paragraph> text = list->GetComponentInChildren<Paragraph>();

    // One rebuild has to be enough. The bubble takes its preferred 220, the padding leaves the
    // text 200, its three lines need 30, and with padding the bubble is 50 high, which puts the
    // next child at 55.
    TheEngine->Layout().RebuildAll();
    EXPECT_EQ(Places(list), "90,0 220x50 | 175,55 50x50");
    EXPECT_EQ(Places(list->Find("Bubble")), "10,10 200x30");

    text->MeasureCount = 0;
    // Setting the value it already has must not start a layout, so nothing is measured in three
    // frames.
    list->Find("Bubble")->GetComponent<LayoutElement>()->SetPreferredWidth(220);
    RunFrames(3);
    EXPECT_EQ(text->MeasureCount, 0);

    text->Length = 700;
    // Length is a plain field, so nothing notices the change unless it is marked by hand.
    MarkLayoutDirty(*text);
    RunFrames();
    // 700 at a width of 200 makes four lines, so the bubble is 60 high, and 5 + 50 come on top.
    EXPECT_EQ(list->Rectangle()->Size().y, 115);
}

TEST_F(LayoutTest, BubbleFitsItsLabelAndIconWithoutWrappingOrHeedingItsBackdrop)
{
    AddAsset(MakeTestFont());
    const Ref<Sprite> icon = AddSolidSprite("icon", "red", {30, 20});
    // Far larger than the contents, so the bubble would be too big if the fitter heeded the image
    // on its own node.
    AddSolidSprite("backdrop", "white", {200, 200});
    const Ref<Node> bubble = Build(R"(
        <Node pivot="0.3 0.7"><Image sprite="backdrop"/><ContentSizeFitter fitWidth="true" fitHeight="true"/>
          <HorizontalLayoutGroup padding="7.7 0 7.7 0" controlWidth="true" controlHeight="true"/>
          <Node name="Icon"><Image/></Node>
          <Node name="Text" pivot="0.1 0"><Label/></Node>
        </Node>)");
    const Ref<Label> label = bubble->GetComponentInChildren<Label>();
    label->SetText("a");
    RunFrames();
    const Vector2 oneLetter = bubble->Rectangle()->Size();

    bubble->Find("Icon")->GetComponent<Image>()->SetSprite(icon);
    RunFrames();
    EXPECT_NEAR(bubble->Rectangle()->Size().x, oneLetter.x + 30, 0.01f);

    // If rounding left the label a trace narrower than it asked for, its last word would wrap and
    // the height would jump. The odd padding and pivots together with many text lengths give that
    // a chance to happen.
    for (std::string text = "a"; text.size() < 100; text += " wick")
    {
        label->SetText(text);
        RunFrames();
        EXPECT_NEAR(bubble->Rectangle()->Size().y, oneLetter.y, 0.01f) << text;
    }
}

TEST_F(LayoutTest, RebuildAlsoSettlesTheTreesThatDecideItsSize)
{
    const Ref<Node> list = Build(R"(
        <Node size="400 100">
          <VerticalLayoutGroup controlWidth="true" expandWidth="true"/>
          <Node name="Panel" size="10 100">
            <Node name="Row" inset="0"><HorizontalLayoutGroup alignment="1 1"/><Node size="50 50"/></Node>
          </Node>
        </Node>)");
    const Ref<Node> row = list->Find("Panel/Row");

    // The row is as wide as its panel, which the list widens from 10 to 400. Starting at the row
    // alone would place the child at -40 instead of 350.
    TheEngine->Layout().Rebuild(*row);
    EXPECT_EQ(Places(row), "350,0 50x50");
    EXPECT_FALSE(TheEngine->Layout().IsDirty());
}

TEST_F(LayoutTest, TreeDestroyedWhileDirtyIsForgotten)
{
    const Ref<Node> row = BuildFittedRow();
    // Leaves the row marked dirty when it is destroyed, so the following frames must not touch it.
    row->Find("A")->SetActive(false);
    row->DestroyImmediate();
    RunFrames(2);
    EXPECT_FALSE(TheEngine->Layout().IsDirty());
}
}
}
