/*
 * Checks that drawing, hit testing and the search for the top node agree on one order of sprites,
 * groups and canvases. Small builders put together markup in which every thing overlaps at the
 * middle of the screen, and ExpectOrder compares all three answers there. The later tests change a
 * living scene and expect the order to follow, whether through the renderer or through a DrawOrder
 * that is refreshed by hand and compared with a new one.
 */
#include "RenderTest.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
/// Every thing here covers the middle of the screen and is named after its colour.
class DrawOrderTest : public RenderTest
{
protected:
    // The colour doubles as the node's name, so that one word can be compared with a hit and with
    // a pixel. The collider is what makes a sprite show up among the hits.
    static std::string Thing(const char* color, const char* sorting = "")
    {
        return fmt::format(R"(<Node name="{0}" scale="100"><SpriteRenderer sprite="square" color="{0}" {1}/>
                              <BoxCollider2D/></Node>)",
                           color, sorting);
    }

    static std::string Panel(const char* color)
    {
        return fmt::format(R"(<Node name="{0}" size="100 100"><Image color="{0}"/></Node>)", color);
    }

    static std::string Group(const char* sorting, const std::string& content)
    {
        return fmt::format(R"(<Node name="Group"><SortingGroup {}/>{}</Node>)", sorting, content);
    }

    static std::string Ui(const char* sorting, const std::string& content)
    {
        // The raycaster is there so that the panels inside can be hit as well as seen.
        return fmt::format(R"(<Node name="Ui"><Canvas mode="Camera" {}/><GraphicRaycaster/>{}</Node>)", sorting,
                           content);
    }

    void ExpectOrder(const std::string& topmostFirst)
    {
        EXPECT_EQ(HitsAt(Middle), topmostFirst);
        // With a single name there is no space to find, and substr then takes the whole string.
        const std::string top = topmostFirst.substr(0, topmostFirst.find(' '));
        EXPECT_EQ(Rendering().TopNodeAt(Middle)->Name(), top);
        EXPECT_THAT(Capture().At(Middle), IsColor(top));
    }
};

constexpr const char* Hud = R"(sortingLayer="HUD")";

TEST_F(DrawOrderTest, DrawsAndHitsInOneOrder)
{
    // The layers tell the cases apart: Background lies below the default one, and UI and Tutorial
    // above HUD. The nested canvas asks for UI, which would put red on top, but without an
    // override it stays in its place in the hierarchy, beneath blue. With the override its default
    // layer counts and drops it below the HUD canvas. Likewise a group inside a canvas keeps its
    // place among the panels despite its lower layer, until it sorts at the root and falls beneath
    // them.
    const struct
    {
        const char* Rule;
        std::string Nodes;
        const char* TopmostFirst;
    } cases[] = {
        {"hierarchy", Thing("red") + Thing("blue"), "blue red"},
        {"order before hierarchy", Thing("red", R"(sortingOrder="1")") + Thing("blue"), "red blue"},
        {"layer before order", Thing("red") + Thing("blue", R"(sortingLayer="Background" sortingOrder="9")"),
         "red blue"},
        {"a group sorts as one", Group("", Thing("red", Hud) + Thing("blue")) + Thing("green"), "green red blue"},
        {"groups nest", Group("", Group(Hud, Thing("red")) + Thing("blue")) + Thing("green"), "green red blue"},
        {"a group at the root", Group("", Group(R"(sortingOrder="1" sortAtRoot="true")", Thing("red"))) + Thing("blue"),
         "red blue"},
        {"a disabled group", Group(R"(enabled="false")", Thing("red", Hud)) + Thing("blue"), "red blue"},
        {"canvases among sprites",
         Thing("red", R"(sortingLayer="UI")") + Ui(Hud, Panel("blue")) + Ui("", Panel("cyan")) + Thing("green"),
         "red blue green cyan"},
        {"a nested canvas", Ui(Hud, Ui(R"(sortingLayer="UI")", Panel("red")) + Panel("blue")), "blue red"},
        {"one that overrides", Ui(Hud, Panel("red") + Ui(R"(overrideSorting="true")", Panel("blue"))), "red blue"},
        {"sprites stand among a canvas's graphics",
         Ui(Hud, Panel("red") + Group("", Thing("green", Hud) + Thing("cyan")) + Panel("blue")), "blue green cyan red"},
        {"unless they sort higher", Ui(Hud, Group(R"(sortingLayer="Tutorial")", Thing("red")) + Panel("blue")),
         "red blue"},
        {"or at the root", Ui(Hud, Panel("red") + Group(R"(sortAtRoot="true")", Thing("blue"))), "red blue"},
        {"a disabled canvas", Thing("red") + Ui(R"(enabled="false")", Panel("blue")), "red"},
        {"a graphic without a canvas", Thing("red") + Panel("blue"), "red"},
    };
    for (const auto& [rule, nodes, topmostFirst] : cases)
    {
        SCOPED_TRACE(rule);
        const Ref<Node> root = Build("<Node>" + nodes + "</Node>");
        ExpectOrder(topmostFirst);
        // The things must be gone before the next case is built, as no frame runs in between and
        // they would still cover the middle.
        root->DestroyImmediate();
    }
}

TEST_F(DrawOrderTest, FollowsEveryChangeAtOnce)
{
    const Ref<Node> root = Build("<Node>" + Thing("red") + Thing("blue") + Thing("green") + "</Node>");
    const Ref<Node> red = root->Find("red");
    const Ref<SpriteRenderer> blue = root->Find("blue")->GetComponent<SpriteRenderer>();
    ExpectOrder("green blue red");

    red->SetAsLastSibling();
    ExpectOrder("red green blue");
    blue->SetSortingOrder(1);
    ExpectOrder("blue red green");
    *blue->Fields().Find("sortingOrder")->As<int>() = 0;
    // Writing through the field goes round SetSortingOrder, so this notice takes the place of the
    // setter's own.
    blue->NotifyFieldsChanged();
    ExpectOrder("red green blue");
    // Green stood between the others and now comes out on top, as the persistent scene is drawn
    // after the opened one. Leaving the root also lets it survive the root's destruction below.
    root->Find("green")->MoveToScene(TheEngine->Scenes().Persistent());
    ExpectOrder("green red blue");
    blue->SetSortingLayer("HUD");
    ExpectOrder("blue green red");
    blue->HostObject().SetActive(false);
    ExpectOrder("green red");
    root->Destroy();
    // Destroy is given a frame to take effect, unlike DestroyImmediate in the test above.
    RunFrames();
    ExpectOrder("green");
}

/// What an order holds, as names of nodes, kinds, contexts and whether each can be hit, from back to front.
std::vector<std::string> Listing(const DrawOrder& order)
{
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < order.Items().size(); ++index)
    {
        const DrawOrder::Item& item = order.Items()[index];
        // The subject is one of several component types, and visiting it as a plain Component
        // gives the node's name whichever it is.
        const std::string& name = std::visit(
            [](const Component* subject) -> const std::string& { return subject->HostObject().Name(); }, item.Subject);
        // The subject's index tells its kind, which keeps apart two different components on one
        // node. The list of what can be hit holds positions among the items, so it is searched for
        // this one's index.
        lines.push_back(fmt::format("{} {} in {}{}", name, item.Subject.index(), item.ContextIndex,
                                    std::ranges::count(order.Hittable(), index) > 0 ? ", hit" : ""));
    }
    return lines;
}

TEST_F(DrawOrderTest, AnOrderKeptThroughSwitchesMatchesOneBuiltAfresh)
{
    // Some parts start inactive or disabled, so that later cases wake things which the kept order
    // has not yet seen running: Sleeper within a group, Asleep with a group of its own, and the
    // second twin, which stays off throughout.
    const Ref<Node> root = Build(
        "<Node>" + Thing("red") +
        Group("", Thing("blue", Hud) + R"(<Node name="Sleeper" active="false">)" + Thing("green") + "</Node>") +
        Thing("cyan", R"(sortingOrder="1")") + Ui(Hud, Panel("white") + Panel("black")) +
        R"(<Node name="Twins"><SpriteRenderer sprite="square"/><SpriteRenderer sprite="disc" enabled="false"/></Node>
           <Node name="Asleep" active="false"><Node name="Inner"><SortingGroup sortingOrder="2"/>)" +
        Thing("yellow") + "</Node></Node></Node>");
    const auto node = [&root](const char* path) { return root->Find(path); };
    const auto sprite = [&node](const char* path) { return node(path)->GetComponent<SpriteRenderer>(); };

    // The changes add up, and each case starts from what the one before it left. They have to stay
    // in this order: the group that is switched off midway, for example, is switched on again by
    // the last case.
    const struct
    {
        const char* Change;
        std::function<void()> Make;
    } cases[] = {
        {"a sprite off", [&] { node("red")->SetActive(false); }},
        {"and on again", [&] { node("red")->SetActive(true); }},
        {"one asleep in a group wakes", [&] { node("Group/Sleeper")->SetActive(true); }},
        {"a sprite and its collider disabled apart", [&] { sprite("cyan")->SetEnabled(false); }},
        {"and enabled", [&] { sprite("cyan")->SetEnabled(true); }},
        {"a group off", [&] { node("Group")->GetComponent<SortingGroup>()->SetEnabled(false); }},
        {"a graphic off", [&] { node("Ui/white")->SetActive(false); }},
        {"a canvas off", [&] { node("Ui")->GetComponent<Canvas>()->SetEnabled(false); }},
        {"and on, with the graphic",
         [&] {
             node("Ui")->GetComponent<Canvas>()->SetEnabled(true);
             node("Ui/white")->SetActive(true);
         }},
        {"the one of twins that runs", [&] { node("Twins")->GetComponents<SpriteRenderer>()[0]->SetEnabled(false); }},
        {"a group wakes with what it holds", [&] { node("Asleep")->SetActive(true); }},
        {"all at once",
         [&] {
             // Things go off and come on before a single refresh, so the kept order must take in
             // mixed changes together and not just one at a time.
             node("Asleep")->SetActive(false);
             node("Group")->GetComponent<SortingGroup>()->SetEnabled(true);
             node("red")->SetActive(false);
             node("Ui/black")->SetActive(false);
         }},
    };

    // This one order lives through all the cases, so what it remembers from earlier refreshes is
    // put to the test. The fresh one below has nothing to remember and serves as the measure.
    DrawOrder kept{TheEngine->Scenes(), Rendering().Viewing()};
    kept.Refresh();
    for (const auto& [change, make] : cases)
    {
        SCOPED_TRACE(change);
        const std::vector<std::string> before = Listing(kept);
        make();
        kept.Refresh();
        DrawOrder fresh{TheEngine->Scenes(), Rendering().Viewing()};
        fresh.Refresh();
        EXPECT_EQ(Listing(kept), Listing(fresh));
        // A change that left the listing as it was would make the comparison above prove nothing.
        EXPECT_NE(Listing(kept), before);
    }
}

TEST_F(DrawOrderTest, LiftsAnElementAboveADarkeningAndDropsItAgain)
{
    // The button sits in the HUD canvas, and the blue panel in the Tutorial layer covers it.
    const Ref<Node> button = Build(Ui(Hud, Panel("red")))->Find("red");
    Build(Ui(R"(sortingLayer="Tutorial")", Panel("blue")));
    ExpectOrder("blue red");

    const Ref<GraphicRaycaster> raycaster = button->AddComponent<GraphicRaycaster>();
    // Nobody added a canvas to the button itself: it came along with the raycaster.
    const Ref<Canvas> canvas = button->GetComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer("Tutorial");
    // Both canvases are now in the same layer, so the order of 1 is what lifts the button above
    // the panel.
    canvas->SetSortingOrder(1);
    ExpectOrder("red blue");
    // The button keeps its place and size under its own canvas: 100 units at half scale are 50
    // pixels around the middle, 270 by 480.
    EXPECT_THAT(Rendering().ScreenRectOf(*button), Spans(245, 455, 295, 505));

    // With the raycaster and the canvas both gone, the button falls back to its place in the HUD
    // canvas, beneath the panel.
    raycaster->Destroy();
    canvas->Destroy();
    RunFrames();
    ExpectOrder("blue red");
}

TEST_F(DrawOrderTest, RefusesAnUnknownLayer)
{
    // In markup the mistake surfaces while reading and the message names the layer, whereas the
    // setter below reports it as a bad argument. The lambda is needed because the matcher has to
    // make the call itself.
    EXPECT_THAT([this] { Read(Thing("red", R"(sortingLayer="Sky")")); },
                testing::ThrowsMessage<MarkupError>(testing::HasSubstr("Sky")));
    EXPECT_THROW(Build(Group("", ""))->GetComponent<SortingGroup>()->SetSortingLayer("Sky"), std::invalid_argument);
}
}
}
