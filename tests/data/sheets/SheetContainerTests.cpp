#include "data/episodes/ItemData.h"
#include "data/sheets/SheetDataProviderExtensions.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace Vasker::Data
{
namespace
{
using SheetContainerTest = EngineTest;

TEST_F(SheetContainerTest, FindsRowsByTheirKeys)
{
    const auto items = SheetOf<ItemData>(R"({"kite": {"ID": "kite", "ItemName": "Red kite"}})");

    EXPECT_EQ(GetValue(*items, "kite")->ItemName(), "Red kite");
    EXPECT_THROW(GetValue(*items, "Kite"), KeyNotFound);
}
}
}
