/*
 * Checks the path, logging and colour helpers of the sheet import. The path tests walk a table of
 * inputs and expected results and print the input on failure, while the logging test captures
 * errors and compares their full text.
 */
#include "core/errors/Errors.h"
#include "data/import/ColorExt.h"
#include "data/import/SpreadSheetsSerializerUtils.h"
#include "data/sheets/KnownType.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using namespace testing;
using Paths = std::initializer_list<std::pair<const char*, const char*>>;

TEST(SpreadSheetsSerializerUtilsTest, AResourcesPathIsWhatFollowsTheFirstResources)
{
    // The result is the text between the first Resources and the next one, less one separator at
    // each end. So "Resources//Sheets//" keeps a slash on both sides.
    for (const auto& [path, fixed] : Paths{{"Assets/Resources/Sheets/", "Sheets"},
                                           {R"(Assets\Resources\Sheets\Old\)", R"(Sheets\Old)"},
                                           {"Resources/A/Resources/B", "A"},
                                           {"Resources//Sheets//", "/Sheets/"},
                                           {"Assets/Resources/", ""},
                                           {"Assets/Resources", ""}})
        EXPECT_EQ(SpreadSheetsSerializerUtils::FixResourcesPath(path), fixed) << path;
    // The folder name is matched with its case, and a path without it throws instead of giving an
    // empty result.
    EXPECT_THROW(SpreadSheetsSerializerUtils::FixResourcesPath("Assets/resources/Sheets"), ArgumentError);
}

TEST(SpreadSheetsSerializerUtilsTest, ACatalogPathLiesUnderAssets)
{
    for (const auto& [path, fixed] :
         Paths{{"/Sheets/", "Assets/Sheets"}, {"Sheets", "Assets/Sheets"}, {"/", "Assets/"}, {"", ""}})
        EXPECT_EQ(SpreadSheetsSerializerUtils::FixCatalogPath(path), fixed) << path;
}

TEST(SpreadSheetsSerializerUtilsTest, OnlyAMissingRuleIsLoggedAndWithItsProfile)
{
    LogCapture errors{LogLevel::Error};
    const SpreadSheetsSerializerUtils utils{"Village"};

    EXPECT_FALSE(utils.RuleTypeEmpty("Json"));
    utils.TypeError(KnownType::All().front());
    EXPECT_THAT(errors.Take(), IsEmpty());

    EXPECT_TRUE(utils.RuleTypeEmpty(""));
    utils.TypeError(nullptr);
    EXPECT_THAT(errors.Take(), ElementsAre("SerializationRule for Village doesn't exist.",
                                           "SerializationRuleType of Village profile doesn't exist. Serialize with "
                                           "JsonSerializationRule"));
}

TEST(ColorExtTest, ColoursATextAndDarkensAColour)
{
    EXPECT_EQ(WithColor("Done", CompletedColor), "<color=#a4e04f>Done</color>");

    const Color faint{1, 0.5f, 0.25f, 0.5f};
    EXPECT_EQ(MakeDarker(faint, 0), faint);
    // At 25 percent a channel is multiplied by 0.75, so 0.5 becomes 0.375, and alpha is set to 1.
    // An amount of 0 returns the colour as it is, with its alpha of 0.5.
    EXPECT_EQ(MakeDarker(faint, 25), (Color{0.75f, 0.375f, 0.1875f, 1}));
    EXPECT_EQ(MakeDarker(faint, 100), (Color{0, 0, 0, 1}));
}
}
}
