/*
 * Covers the path from an exported layer file to nodes in a scene: reading the JSON into groups
 * and sprites, finding their pictures inside one folder, making renderers, and turning some of
 * those into searchable items. The fixture keeps real PNG files in a temporary folder, with one
 * picture outside the level's folder that must stay out of reach. Sprites are 200 by 100 pixels,
 * or 2 by 1 units, under a parent that doubles them.
 */
#include "authoring/constructors/SearchedItemComponentFactory.h"
#include "authoring/constructors/SpriteRendererCreator.h"
#include "authoring/layers/PsPartJsonConverter.h"
#include "authoring/layers/SceneBuilders.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/render/Png.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Authoring
{
namespace
{
using namespace testing;
namespace fs = std::filesystem;

class LayeredImageTest : public EngineTest
{
protected:
    LayeredImageTest()
    {
        fs::create_directories(Level / "extras");
        // Four bytes a pixel, all 255, make opaque white pictures. The folders must exist before
        // the files are written.
        for (const fs::path& file : {Level / "cat.png", Level / "extras/hat.png", Folder.Path() / "secret.png"})
            WritePng({.Size = {200, 100}, .Bytes = std::vector<std::uint8_t>(200 * 100 * 4, 255)}, file);
    }

    PSObjectData Load(std::string_view text) const
    {
        Folder.Write("level/export_ps.json", text);
        return PSObjectData::Load(Level / "export_ps.json");
    }

    static std::string Export(std::string_view pieces)
    {
        return fmt::format(R"({{"canvasWidth": "2000", "canvasHeight": "3000", "pieces": [{}]}})", pieces);
    }

    static std::shared_ptr<const PSGroup> AsGroup(const std::shared_ptr<const IPSPart>& part)
    {
        // Null for a sprite, which lets the tests tell the two kinds of part apart.
        return std::dynamic_pointer_cast<const PSGroup>(part);
    }

    const std::string Cat = R"({"name": "cat", "x": -1.5, "y": 2, "width": 200, "height": 100})";
    TemporaryFolder Folder;
    // Built from Folder, so it has to be declared after it.
    fs::path Level = Folder.Path() / "level";
    FolderSpriteProvider Sprites;
    SpriteRendererCreator Creator{Sprites};
    Ref<Node> Parent = Build(R"(<Node position="10 20" scale="2"/>)");
};

TEST_F(LayeredImageTest, APartWithPiecesIsAGroupAndAnyOtherASprite)
{
    // "empty" has a list of pieces without entries and still counts as a group: having the list
    // decides, not what is in it.
    const PSObjectData image = Load(Export(R"({"name": "empty", "x": 1, "pieces": []},
        {"name": "garden", "pieces": [{"name": "cats", "pieces": [)" +
                                           Cat + "]}]}"));

    EXPECT_EQ(image.CanvasWidth + "x" + image.CanvasHeight, "2000x3000");
    ASSERT_THAT(image.Pieces, ElementsAre(ResultOf(AsGroup, NotNull()), ResultOf(AsGroup, NotNull())));
    const auto cats = AsGroup(AsGroup(image.Pieces[1])->Pieces.at(0));
    ASSERT_TRUE(cats);
    const auto& cat = dynamic_cast<const PSSprite&>(*cats->Pieces.at(0));
    EXPECT_EQ(cats->Name() + "/" + cat.Name(), "cats/cat");
    EXPECT_EQ((Vector4{cat.X, cat.Y, cat.Width, cat.Height}), (Vector4{-1.5f, 2, 200, 100}));
    // An export can be read but not written back.
    EXPECT_THROW(ToJson(image), std::logic_error);
}

TEST_F(LayeredImageTest, AMalformedExportNamesTheFileAndTheFault)
{
    // Never closes what it opens, so the reader has to stop at a depth limit. Plain recursion to
    // the end could exhaust the stack instead.
    std::string endless;
    for (int depth = 0; depth < 100'000; ++depth)
        endless += R"({"name": "a", "pieces": [)";

    // The text before the first piece is 59 characters long, so a cut at 70 ends inside the name
    // "cat".
    const std::pair<std::string, std::string> cases[] = {
        {Export(Cat).substr(0, 70), "Not JSON"},
        {"null", "found null"},
        {R"({"canvasWidth": "1", "canvasHeight": "1"})", R"("pieces" is missing)"},
        {Export(Cat + ", null"), "$.pieces[1]"},
        {Export(R"({"name": "cats", "pieces": 3})"), "$.pieces[0].pieces"},
        {Export(R"({"name": "cat", "x": "left"})"), "$.pieces[0].x"},
        {Export(R"({"x": 1, "y": 2, "width": 3, "height": 4})"), R"("name" is missing)"},
        {Export(endless), "deep"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT([&] { Load(text); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr("export_ps.json"), HasSubstr(fault))));
}

TEST_F(LayeredImageTest, ASpriteNameCannotLeadOutOfItsFolder)
{
    // A sibling whose path begins with the same text as "level". A check that compares paths as
    // plain strings would take it for a part of the folder.
    Folder.Write("level-2/cat.png", Folder.Read("secret.png"));
    fs::create_symlink("../secret.png", Level / "link.png");
    fs::create_directory_symlink(Folder.Path(), Level / "up");
    fs::create_directory_symlink("../level-2", Level / "next");

    // The last name is eight characters long, with a zero at its end. System calls stop at a zero,
    // so the file opened could differ from the name that was checked.
    for (const std::string& name :
         std::vector<std::string>{"../secret", "extras/../../secret", "missing/../link", Folder.Path() / "secret",
                                  "link", "up/secret", "next/cat", std::string{"cat.png\0", 8}})
    {
        EXPECT_THAT([&] { Sprites.GetSprite(Level, name); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("leads out of the folder")))
            << name;
    }

    // Whatever stays inside is fine, also when the folder itself is reached by a link.
    fs::create_symlink("extras/hat.png", Level / "..cap.png");
    EXPECT_TRUE(Sprites.GetSprite(Level / "", "extras/hat"));
    // "up/level" is the same folder reached through a link, and "..cap" only begins with two dots
    // without being a step upwards.
    EXPECT_TRUE(Sprites.GetSprite(Level / "up/level", "..cap"));
}

TEST_F(LayeredImageTest, ARendererIsMadeAtAPlaceInTheWorldOrInPixels)
{
    // The place is in the world, so the parent's own position doesn't shift it, but its scale does
    // apply: 2 by 1 units become 4 by 2.
    const auto tinted = Creator.CreateSpriteRenderer(Level, "cat", {3, 4, 0}, *Parent, 7, Color{1, 0, 0, 0.5f});
    const auto inPixels =
        Creator.CreateSpriteRendererWithRecalculatePixelsPerUnitPosition(Level, "cat", {300, -50, 0}, *Parent, 0);

    EXPECT_EQ(Parent->Find("cat")->GetComponent<SpriteRenderer>(), tinted);
    EXPECT_EQ(tinted->Bounds(), Rect::Around({3, 4}, {4, 2}));
    EXPECT_EQ(tinted->SortingOrder(), 7);
    EXPECT_EQ(tinted->CurrentColor(), (Color{1, 0, 0, 0.5f}));
    // At 100 pixels to the unit, (300, -50) becomes (3, -0.5).
    EXPECT_EQ(inPixels->Transform().Position(), (Vector3{3, -0.5f, 0}));
}

TEST_F(LayeredImageTest, AMissingOrDamagedPictureMakesNoNode)
{
    // Keeps the first 50 bytes, so the file exists but can't be decoded.
    Folder.Write("level/torn.png", Folder.Read("secret.png").substr(0, 50));

    EXPECT_FALSE(Creator.CreateSpriteRenderer(Level, "dog", {}, *Parent, 0, Color{}));
    EXPECT_FALSE(Creator.CreateSpriteRendererWithRecalculatePixelsPerUnitPosition(Level, "dog", {}, *Parent, 0));
    EXPECT_THAT([&] { Creator.CreateSpriteRenderer(Level, "torn", {}, *Parent, 0); },
                ThrowsMessage<std::runtime_error>(HasSubstr("torn.png")));

    // One message for each of the two calls with "dog". The damaged picture throws instead and
    // logs nothing.
    EXPECT_EQ(TakeErrors(), std::vector(2, "Failed to create SpriteRenderer at " + Level.string() + "/dog"));
    EXPECT_TRUE(Parent->Children().empty());
}

TEST_F(LayeredImageTest, OnlyASpriteDirectlyAmongTheCatsBecomesAnItem)
{
    // Written for its file alone, which the builder then finds by its own path. The same cat
    // stands directly among the cats and once more inside "bushes".
    Load(Export(fmt::format(R"({{"name": "cats", "pieces": [{0}, {{"name": "bushes", "pieces": [{0}]}}]}})", Cat)));
    const auto builder = Build(fmt::format(R"(<Node><PSObjectCreatorWithItems EpisodeResourcesPath="{}"
        levelFolderName="level"/></Node>)",
                                           Folder.Path().string()))
                             ->GetComponent<PSObjectCreatorWithItems>();
    const auto cats = AsGroup(PSObjectData::Load(builder->ExportFile()).Pieces.at(0));
    const auto bushes = AsGroup(cats->Pieces.at(1));
    // Makes a fresh node for each case, then reports it with a part and the group around it, as if
    // a build had just created it. Gives null when no item was added.
    const auto itemOf = [&](std::shared_ptr<const IPSPart> part, std::shared_ptr<const PSGroup> group) {
        Node& node = Creator.CreateSpriteRenderer(builder->SpriteFolder(), "cat", {}, *Parent, 7)->HostObject();
        builder->OnPartCreated({&node, std::move(part), std::move(group)});
        return node.GetComponent<SearchedItemView>();
    };

    // A cat without a group, a group among the cats, and a cat in another group: each fails one
    // condition. Only the fourth case meets them all.
    EXPECT_FALSE(itemOf(cats->Pieces[0], nullptr));
    EXPECT_FALSE(itemOf(bushes, cats));
    EXPECT_FALSE(itemOf(bushes->Pieces.at(0), bushes));
    const Ref<SearchedItemView> item = itemOf(cats->Pieces[0], cats);
    EXPECT_EQ(item->ID(), "cat");
    // The sprite's 2 by 1 units times 1.25. The parent's scale isn't in it, since the size is
    // local to the node.
    EXPECT_EQ(item->Collider().Size(), (Vector2{2.5f, 1.25f}));
    EXPECT_EQ(item->SortingGroup().SortingOrder(), 7);

    SpriteRenderer& renderer = *item->HostObject().GetComponent<SpriteRenderer>();
    // A second call on the same node gives back the item that is there and updates it, so no
    // duplicate arises. The factor 2 makes the collider 4 by 2.
    EXPECT_EQ(SearchedItemComponentFactory{}.AddSearchedItemViewComponent(renderer, "kitten", 2), item);
    EXPECT_EQ(item->ID(), "kitten");
    EXPECT_EQ(item->Collider().Size(), (Vector2{4, 2}));
}
}
}
