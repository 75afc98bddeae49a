#pragma once

#include "data/sheets/ISheetDataProvider.h"

namespace Vasker::Data::Examples
{
enum class ExampleEnum
{
    None = 0,
    Example1 = 1,
    Example2 = 2
};

/// An object that is written as JSON in one cell.
struct JsonExample
{
    void DeclareMembers(JsonMembers& members);

    int ID = 0;
    std::string MyString;
};

/// Shows how a table is declared, with a member of each usual kind.
struct ExampleData final : ISheetData
{
    /// Lets a profile list name the class from now on. A table of the game needs no such call: its registration is a
    /// constant of its source file.
    static void Register();

    void DeclareMembers(JsonMembers& members);

    std::string MyString;
    int MyInt = 0;
    bool MyBool = false;
    std::vector<int> MyInts;
    std::vector<std::string> MyStrings;
    Examples::JsonExample JsonExample;
    Examples::ExampleEnum ExampleEnum = Examples::ExampleEnum::None;
};

inline namespace ExampleDataProviderExtension
{
bool HasBoolTrue(const ISheetDataProvider<ExampleData>& provider);
}
}
