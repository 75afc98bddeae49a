#pragma once

#include "data/Prelude.h"

#include <string>
#include <string_view>

namespace Vasker::Data
{
class KnownType;

/// Tidies and checks the settings of one profile.
class SpreadSheetsSerializerUtils
{
public:
    explicit SpreadSheetsSerializerUtils(std::string profile) : _profile{std::move(profile)} {}

    /// "Assets/Resources/Sheets/" gives "Sheets". Throws ArgumentError for a path without "Resources".
    static std::string FixResourcesPath(std::string_view path);

    /// "/Sheets/" gives "Assets/Sheets". An empty path stays empty.
    static std::string FixCatalogPath(std::string_view path);

    // Each logs an error when what it is given is missing.
    bool RuleTypeEmpty(std::string_view setting) const;
    void TypeError(const KnownType* type) const;

private:
    std::string _profile;
};
}
