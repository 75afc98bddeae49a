/*
 * Runs the mask slicer on small scenes written as XML, then reads its PNG files back and rebuilds
 * the mask from them. A test first registers the background sprite, since the scene refers to it
 * by name, then slices, then lays the pieces over one another to learn which piece owns each
 * pixel. The pictures go to a folder of the fixture, so a later cut in the same test meets the
 * files of an earlier one.
 */
#include "authoring/ReadPng.h"
#include "authoring/mask/MaskSlicer.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace Vasker::Authoring
{
namespace
{
using namespace testing;

class MaskSlicerTest : public EngineTest
{
protected:
    /// The piece that has each pixel of a mask, top row first.
    using Owners = std::vector<std::vector<int>>;

    void AddBackground(Vector2 size, Vector2 pivot = Vector2{0.5f})
    {
        // One texel of page is enough, because the size of the mask comes from the layout and not
        // from the texture.
        const auto page = std::make_shared<Texture>(Vector2Int{1, 1}, PixelFormat::Rgba);
        AddAsset(std::make_unique<Sprite>("white", page, SpriteLayout{.Size = size, .Pivot = pivot}));
    }

    static std::string Points(std::initializer_list<std::string_view> positions)
    {
        std::string nodes;
        for (const std::string_view position : positions)
            nodes += fmt::format(R"(<Node position="{}"/>)", position);
        return R"(<Node name="cats">)" + nodes + "</Node>";
    }

    /// The slicer stands on the background's node, well away from the world's origin.
    std::vector<MaskPiece> Slice(std::string_view children, std::string_view fields = R"(sourceSprite=".")",
                                 std::uint32_t seed = 1)
    {
        const Ref<Node> root = Build(fmt::format(R"(<Node><Node position="7.3 -2.1"><SpriteRenderer sprite="white"/>
                                                    <MaskSlicer saveFolder="{}" {}/>{}</Node></Node>)",
                                                 Output.string(), fields, children));
        // A new generator for each call makes the cut depend on the seed alone, not on the cuts
        // before it.
        Random chance{seed};
        return root->GetComponentInChildren<MaskSlicer>()->GeneratePuzzleMaskPieces(chance);
    }

    /// Lays the written pictures on the mask, and fails unless they cover each of its pixels once and nothing else.
    static Owners Assemble(const std::vector<MaskPiece>& pieces, Vector2Int size)
    {
        // -1 stands for a pixel that no piece has claimed yet.
        Owners owners(size.y, std::vector<int>(size.x, -1));
        for (int piece = 0; piece < std::ssize(pieces); ++piece)
        {
            const Pixels picture = ReadPng(pieces[piece].File);
            EXPECT_EQ(picture.Size, pieces[piece].Window.Size);
            for (int texel = 0; texel < picture.Size.x * picture.Size.y; ++texel)
            {
                const std::span colour{&picture.Bytes[4 * texel], 4};
                if (colour[3] == 0)
                    continue;
                // A window may start outside the mask. In a picture 12 wide with its origin at
                // -2,-2, texel 26 is column 2 of row 2 and lands on pixel 0,0.
                const Vector2Int at =
                    pieces[piece].Window.Origin + Vector2Int{texel % picture.Size.x, texel / picture.Size.x};
                // The smallest of the four bytes is 255 only for opaque white. The exchange claims
                // the pixel and returns its former owner, and at() throws for a coloured texel
                // beyond the mask, negative positions included.
                if (std::ranges::min(colour) != 255 || std::exchange(owners.at(at.y).at(at.x), piece) != -1)
                    throw std::runtime_error{fmt::format("{},{} is covered twice, or not in white", at.x, at.y)};
            }
        }
        EXPECT_TRUE(std::ranges::none_of(owners, [](const auto& row) { return std::ranges::count(row, -1) > 0; }));
        return owners;
    }

    // Must stay above Output, whose initializer reads its path.
    TemporaryFolder Folder;
    std::filesystem::path Output = Folder.Path() / "sliced/pieces";
};

TEST_F(MaskSlicerTest, TheWrittenPiecesCoverEveryPixelExactlyOnce)
{
    // Odd sides, a sliver, and sides that fall just short on their way through world units.
    for (const Vector2Int& size : {Vector2Int{261, 173}, {3, 250}, {1, 1}, {130, 210}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        AddBackground(size);
        LogCapture said{LogLevel::Info};

        // Two points coincide and some lie outside the mask, yet each of the six must give a
        // piece.
        const auto pieces = Slice(Points({"-1 0.5", "0.9 0.7", "0 0", "0 0", "-0.6 -0.8", "1.4 -0.9"}));

        ASSERT_EQ(pieces.size(), 6u);
        EXPECT_EQ(pieces[5].File, Output / "maskPiece_5.png");
        EXPECT_THAT(said.Take(), ElementsAre(fmt::format("w {} h {} ppu 100", size.x, size.y)));
        Assemble(pieces, size);
    }
}

TEST_F(MaskSlicerTest, WithoutNoiseAPixelGoesToTheNearestPointAndATieToTheFirst)
{
    // The pivot is the lower left corner, which the points are measured from.
    AddBackground({4, 4}, {0, 0});
    // Four nodes count, in document order: the inactive one, its child and the two that coincide.
    // Pixels measure from their lower left corner: column 1 of the third row is at 0.01 0.01,
    // which in squared pixels is 5 from piece 0 and 4.25 from piece 2. Piece 3 ties with piece 2
    // everywhere and gets nothing.
    const std::string points = R"(<Node name="Old"><Node name="cats"><Node/></Node></Node>
        <Node name="cats" position="0 0.03">
          <Node active="false"><Node position="0.03 0"/></Node>
          <Node position="0.015 -0.04"/><Node position="0.015 -0.04"/>
        </Node>
        <Node name="cats"><Node/></Node>)";

    // The first "cats" lies under PiecesParent and is passed over. The last one adds no points
    // either.
    const auto pieces = Slice(points, R"(sourceSprite="." PiecesParent="Old" noiseAmplitude="0")");

    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_EQ(Assemble(pieces, {4, 4}), (Owners{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 2, 2, 1}, {2, 2, 2, 2}}));
}

TEST_F(MaskSlicerTest, APieceIsCroppedToASquareAndOneWithoutPixelsIsNot)
{
    AddBackground({30, 10});

    const auto pieces = Slice(Points({"-0.145 0", "-0.065 0", "50 50"}), R"(sourceSprite="." noiseAmplitude="0")");

    // 5 by 10 pixels round up to 8 by 12, and 25 by 10 to 28 by 12.
    const TexelBox expected[] = {{{-2, -2}, {12, 12}}, {{5, -10}, {28, 28}}, {{0, 0}, {30, 10}}};
    // The rounding adds to the right and the top, then the shorter side grows equally both ways.
    // So 8 by 12 becomes 12 by 12 by moving 2 to the left, and 28 by 12 gains 8 above on top of
    // the 2 from rounding, which gives -10.
    for (std::size_t piece = 0; piece < std::size(expected); ++piece)
    {
        EXPECT_EQ(pieces.at(piece).Window.Origin, expected[piece].Origin) << piece;
        EXPECT_EQ(pieces.at(piece).Window.Size, expected[piece].Size) << piece;
    }
    EXPECT_THAT(Assemble(pieces, {30, 10}), Each(Not(Contains(2))));
}

TEST_F(MaskSlicerTest, TheSeedDecidesTheWavesOfAnEdgeWithinTheLimitOfTheNoise)
{
    // Without noise the edge would stand at column 50. The 400 rows give its waves room to come
    // near both limits, columns 25 and 75.
    AddBackground({100, 400});
    const auto edge = [&](std::uint32_t seed) {
        std::vector<long> widths;
        const auto pieces = Slice(Points({"-1 0", "1 0"}), R"(sourceSprite="." noiseAmplitude="50")", seed);
        for (const std::vector<int>& row : Assemble(pieces, {100, 400}))
            widths.push_back(std::ranges::count(row, 0));
        return widths;
    };

    const std::vector<long> first = edge(1);

    EXPECT_EQ(first, edge(1));
    EXPECT_NE(first, edge(2));
    // The squared distances differ by 4x, and the noise by at most 1: a quarter of a unit to either side.
    EXPECT_THAT(std::ranges::min(first), AllOf(Ge(25), Le(27)));
    EXPECT_THAT(std::ranges::max(first), AllOf(Ge(74), Le(76)));
}

TEST_F(MaskSlicerTest, AFaultyInputSaysWhatIsWrongAndWritesNothing)
{
    const struct
    {
        Vector2 Size;
        std::string Children;
        std::string Fields;
        std::string Message;
    } cases[] = {
        {{9, 9}, Points({"0 0"}), R"(sourceSprite="." PointsObjectName="dogs")", R"(no points object "dogs")"},
        {{9, 9}, Points({}), R"(sourceSprite=".")", "has no points"},
        {{9, 9}, Points({"0 0"}), "", "Source sprite not assigned!"},
        {{9, 9},
         Points({"0 0"}) + R"(<Node name="Bare"><SpriteRenderer/></Node>)",
         R"(sourceSprite="Bare")",
         "Source sprite not assigned!"},
        {{9, 9}, Points({"0 0"}), R"(sourceSprite="." PiecesParent="..")", "PiecesParent"},
        {{9, 0.5f}, Points({"0 0"}), R"(sourceSprite=".")", "9x0 pixels"},
        {{1e12f, 9}, Points({"0 0"}), R"(sourceSprite=".")", "from 1 to 8192"},
    };
    for (const auto& faulty : cases)
    {
        AddBackground(faulty.Size);
        EXPECT_THAT([&] { Slice(faulty.Children, faulty.Fields); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(faulty.Message)));
        // Looks at the whole folder, so even an empty "sliced" left behind fails the test.
        EXPECT_TRUE(std::filesystem::is_empty(Folder.Path())) << faulty.Message;
    }
}

TEST_F(MaskSlicerTest, AnEarlierCutSurvivesAFullDiskAndItsSurplusIsPointedOut)
{
    AddBackground({20, 20});
    const auto earlier = Slice(Points({"-0.05 0", "0.05 0", "0 0.05"}), R"(sourceSprite="." noiseAmplitude="0")");
    // Every write to /dev/full fails for lack of space, so the second piece of the next cut cannot
    // be written.
    std::filesystem::create_symlink("/dev/full", Output / "maskPiece_1.png.tmp");

    EXPECT_THROW(Slice(Points({"0 0", "9 9"})), std::runtime_error);

    // The old piece 0 must be intact too, so no file may be replaced before all the new ones are
    // written. The count of 3 also shows that no temporary file stays behind.
    Assemble(earlier, {20, 20});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{Output}, {}), 3);

    LogCapture warnings{LogLevel::Warning};
    Slice(Points({"0 0", "9 9"}));
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("maskPiece_2.png")));
}
}
}
