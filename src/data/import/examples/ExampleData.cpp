/*
 * Maps the example table and its nested object to JSON keys, and registers the table under the
 * sheet and profile that it is loaded from.
 */
#include "data/import/examples/ExampleData.h"

#include "data/sheets/RegisteredSheet.h"

#include <algorithm>

namespace Vasker::Data::Examples
{
void JsonExample::DeclareMembers(JsonMembers& members)
{
    members.Add("id", ID).Add("myString", MyString);
}

void ExampleData::Register()
{
    // Being a local static, it is built at the first call, and further calls register nothing
    // more.
    static const RegisteredSheet<ExampleData> registration{
        "GoogleSheets.Examples.ExampleData", "Vasker.Data", {.SheetName = "Example", .Profile = "ExampleProfile"}};
}

void ExampleData::DeclareMembers(JsonMembers& members)
{
    members.Add("myString", MyString)
        .Add("myInt", MyInt)
        .Add("myBool", MyBool)
        .Add("myInts", MyInts)
        .Add("myStrings", MyStrings)
        .Add("jsonExample", JsonExample)
        .Add("exampleEnum", ExampleEnum);
}

bool ExampleDataProviderExtension::HasBoolTrue(const ISheetDataProvider<ExampleData>& provider)
{
    // Stops at the first match, and is false for an empty table.
    return std::ranges::any_of(provider.SheetData(), [](const auto& entry) { return entry.second->MyBool; });
}
}
