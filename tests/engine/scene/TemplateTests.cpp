/*
 * Checks templates on their way from markup to live nodes: nesting with overrides, writing out and
 * reading back, cloning, references into a template asset, and the place a fault is blamed on. A
 * small component with an enum, an optional, references and lists stands in for game components.
 * Text passes through Expand, which looks template names up in a map that the fixture fills, and
 * the result is read into nodes whose references must then point at the right objects.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
enum class Awning
{
    Plain,
    Striped
};

struct Ware
{
    // Declares the fields of one list entry; Stall lists its Wares under the element name "Ware",
    // so these become attributes of that child element.
    void DeclareFields(FieldList& fields) { fields.Add("price", Price).Add("shelf", Shelf); }

    int Price = 0;
    Ref<Node> Shelf;
};

class Stall final : public Component
{
public:
    Awning Roof = Awning::Plain;
    // Stays empty unless the markup sets it, so a test can tell "not given" from any real colour.
    std::optional<Color> Paint;
    Ref<RectTransform> Sign;
    Ref<Stall> Neighbour;
    std::vector<Ref<Node>> Points;
    std::vector<Ware> Wares;

private:
    void DeclareFields(FieldList& fields) override
    {
        fields.Add("roof", Roof).Add("paint", Paint).Add("sign", Sign).Add("neighbour", Neighbour);
        fields.Add("points", Points).Add("Ware", Wares);
    }
};

// Makes the element <Stall> known to the reader. A component without such a registration is
// rejected, as <Shop> is in the fault cases.
const Registered<Stall> Registration;

constexpr const char* StallXml = R"(
    <Node name="Stall" position="1 1" scale="2">
      <Stall roof="Striped" sign="Sign" points="Sign; Shelf"><Ware price="3" shelf="Shelf"/><Ware price="4"/></Stall>
      <Node name="Sign" size="10 10"/>
      <Node name="Shelf"/>
    </Node>)";

class TemplateTest : public EngineTest
{
protected:
    TemplateTest()
    {
        // The key is what a template attribute refers to, while the second argument of Parse is
        // the file name that turns up in faults. "loop" nests itself and "faulty" has a dangling
        // reference on its third line.
        _sources.emplace("stall", Markup::Parse(StallXml, "stall.xml"));
        _sources.emplace("loop", Markup::Parse("<Node>\n<Node template=\"loop\"/></Node>", "loop.xml"));
        _sources.emplace("faulty", Markup::Parse("<Node>\n\n<Stall sign=\"Gone\"/></Node>", "faulty.xml"));
    }

    Markup Expand(std::string_view xml)
    {
        // Null tells the expansion that no such template exists, so contains has to come first: at
        // would throw std::out_of_range instead. The pointers handed out stay valid because a
        // std::map does not move its entries.
        return ExpandTemplates(Markup::Parse(xml, "lane.xml"), [this](const std::string& name) {
            return _sources.contains(name) ? &_sources.at(name) : nullptr;
        });
    }

private:
    std::map<std::string, Markup> _sources;
};

TEST_F(TemplateTest, NestsWithOverridesAndSurvivesBeingWrittenOut)
{
    const Markup lane = Expand(R"(
        <Node>
          <Node name="Plain" template="stall"/>
          <Node name="Red &amp;&#10;round" template="stall" position="5 0">
            <Stall paint="red" neighbour="../Plain"><Ware price="9" shelf="Crate"/></Stall>
            <Node name="Sign" size="30 10"/>
            <Node name="Crate"/>
          </Node>
        </Node>)");
    // Reading the written text instead of the expanded markup also tests escaping: the ampersand
    // and the line break in the name must survive, or Find returns nothing for "Red &\nround".
    const std::unique_ptr<Node> root = Read(lane.ToXml());
    const Ref<Stall> plain = root->Find("Plain")->GetComponent<Stall>();
    const Ref<Stall> red = root->Find("Red &\nround")->GetComponent<Stall>();

    EXPECT_EQ(plain->Paint, std::nullopt);
    EXPECT_EQ(plain->Wares.size(), 2);
    EXPECT_EQ(red->Transform().LocalPosition(), Vector3(5, 0, 0));
    // The scale comes from the template although the position was overridden, so attributes are
    // merged one by one.
    EXPECT_EQ(red->Transform().LocalScale(), Vector3(2));
    // Sign is merged with the template's child of the same name, Shelf is inherited and Crate is
    // added, which makes three.
    EXPECT_EQ(red->HostObject().Children().size(), 3);
    EXPECT_EQ(red->Roof, Awning::Striped);
    EXPECT_EQ(red->Paint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(red->Sign->Size(), Vector2(30, 10));
    EXPECT_EQ(red->Neighbour, plain);
    // A list is replaced as a whole: the one Ware given here displaces the template's two instead
    // of joining them.
    ASSERT_EQ(red->Wares.size(), 1);
    EXPECT_EQ(red->Wares[0].Shelf->Name(), "Crate");
}

TEST_F(TemplateTest, ACloneOfALiveNodePointsIntoItselfAndKeepsOutsideReferences)
{
    const Ref<Node> outside = Build(StallXml);
    const Ref<Stall> original = Build(StallXml)->GetComponent<Stall>();
    original->Neighbour = outside->GetComponent<Stall>();
    // The new size exists only on the live node. A copy made from the markup would come out as 10
    // by 10.
    original->Sign->SetSize({40, 20});

    const Ref<Stall> copy = Instantiate(*original, *outside);
    // With the original gone, a reference in the copy that still pointed into it could not pass
    // the checks below.
    original->HostObject().DestroyImmediate();

    Node& node = copy->HostObject();
    EXPECT_EQ(&copy->Sign->HostObject(), node.Find("Sign").Get());
    EXPECT_EQ(copy->Sign->Size(), Vector2(40, 20));
    EXPECT_THAT(copy->Points, testing::ElementsAre(node.Find("Sign"), node.Find("Shelf")));
    EXPECT_EQ(copy->Wares.at(0).Shelf, node.Find("Shelf"));
    EXPECT_EQ(copy->Neighbour, outside->GetComponent<Stall>());
}

TEST_F(TemplateTest, AReferenceToAnotherTemplateGoesWithThatTemplate)
{
    AddAsset(std::make_unique<Template>("stall", Read(StallXml)));
    const Ref<Stall> stall = Build(R"(<Node><Stall neighbour="@stall"/></Node>)")->GetComponent<Stall>();
    EXPECT_EQ(stall->Neighbour->Roof, Awning::Striped);
    // The nodes of a template belong to the asset, so destroying them through a reference is
    // refused; they go when the asset is released.
    EXPECT_THROW(stall->Neighbour->HostObject().Destroy(), std::logic_error);

    ReleaseAsset(AssetKind::Template, "stall");

    EXPECT_FALSE(stall->Neighbour);
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Stall>\n</Node>", "lane.xml:3: "},
        {"", "lane.xml:1: "},
        {"<Stall/>", "lane.xml:1: expected <Node>"},
        {"<Node>\n<Shop/></Node>", "lane.xml:2: unknown component \"Shop\""},
        {"<Node><Stall\n\ncolour='red'/></Node>", "lane.xml:3: Stall has no field \"colour\""},
        {"<Node\nplace='1 2'/>", "lane.xml:2: a node has no attribute \"place\""},
        {"<Node size='1 nan'/>", "lane.xml:1: size: expected a number"},
        {"<Node anchor='1 2 3'/>", "lane.xml:1: anchor: expected 2 or 4 numbers"},
        {"<Node><Stall roof='Tiled'/></Node>", "lane.xml:1: roof: \"Tiled\" names no Awning"},
        {"<Node><Stall sign='.'/></Node>", "lane.xml:1: sign: \".\" names no RectTransform"},
        {"<Node><Stall neighbour='@gone'/></Node>", "lane.xml:1: neighbour: missing Template \"gone\""},
        {"<Node><Stall>\n<Ware price='1.5'/></Stall></Node>", "lane.xml:2: price: expected a whole number"},
        {"<Node><Stall Ware='1'/></Node>", "lane.xml:1: Ware: must be written as a child element"},
        {"<Node>\n<Node template='gone'/></Node>", "lane.xml:2: there is no template \"gone\""},
        {"<Node template='loop'/>", "loop.xml:2: the template \"loop\" contains itself"},
        {"<Node template='faulty'/>", "faulty.xml:3: sign: there is no node \"Gone\""},
        {"<Node template='stall'>\n<Stall sign='Gone'/></Node>", "lane.xml:2: sign: there is no node \"Gone\""},
    };
    for (const auto& [xml, message] : cases)
    {
        // Parsing, expanding and reading all happen inside the lambda, so a fault may come from
        // any of these stages.
        EXPECT_THAT([&] { ReadNodes(Expand(xml), *this); },
                    testing::ThrowsMessage<MarkupError>(testing::StartsWith(message)))
            << xml;
    }
}
}
}
