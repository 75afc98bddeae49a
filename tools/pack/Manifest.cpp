/*
 * Decides from a source file's folder how its assets are named, bundled and labelled. The
 * constructor parses the rules and tries each one, and Place then runs those that cover the folder
 * over a single Placement, in the order they are written. A later rule overwrites just the
 * settings it names, so general rules must stand above special ones. A fault in a setting leaves
 * ApplyRule as a MarkupError with the attribute's place.
 */
#include "pack/Manifest.h"

#include "engine/catalogue/CatalogueIndex.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace Vasker::Pack
{
using Engine::Markup;
using Engine::MarkupError;

namespace
{
constexpr std::string_view NameGap = "{name}";

/// How a folder fits a rule's path.
struct Match
{
    /// The folders that its stars stand for.
    std::vector<std::string> Stars;
    /// The folders below it.
    std::filesystem::path Rest;
};

std::optional<Match> MatchFolder(const std::filesystem::path& pattern, const std::filesystem::path& folder)
{
    Match match;
    auto part = folder.begin();
    for (const std::filesystem::path& wanted : pattern)
    {
        if (part == folder.end() || (wanted != "*" && wanted != *part))
            return std::nullopt;
        if (wanted == "*")
            match.Stars.push_back(*part);
        ++part;
    }
    for (; part != folder.end(); ++part)
        match.Rest /= *part;
    return match;
}

std::string Replaced(std::string text, std::string_view gap, std::string_view filling)
{
    // Goes on behind the filling, so a filling that holds the gap itself can't keep the loop
    // running.
    for (std::size_t at = text.find(gap); at != std::string::npos; at = text.find(gap, at + filling.size()))
        text.replace(at, gap.size(), filling);
    return text;
}

/// Fills in {1}, {2} and {path}, and leaves {name} for each asset to fill.
std::string Fill(const std::string& pattern, const Match& match)
{
    // An empty Rest gives "{name}" alone, with no slash before it.
    std::string text = Replaced(pattern, "{path}", (match.Rest / NameGap).string());
    for (std::size_t star = 0; star < match.Stars.size(); ++star)
        text = Replaced(text, fmt::format("{{{}}}", star + 1), match.Stars[star]);
    if (Replaced(text, NameGap, "").find('{') != std::string::npos)
        throw std::invalid_argument{fmt::format("there is nothing to fill \"{}\" with", text)};
    return text;
}

void Apply(std::string_view setting, const std::string& value, Placement& placement)
{
    if (setting == "bundle")
    {
        if (!Engine::BundleRecord::IsValidName(value))
            throw std::invalid_argument{fmt::format("expected letters, digits, - and _, found \"{}\"", value)};
        placement.Bundle = value;
    }
    else if (setting == "labels")
    {
        std::istringstream words{value};
        // Replaces the labels of earlier rules rather than adding to them, and an empty value
        // clears them.
        placement.Labels.assign(std::istream_iterator<std::string>{words}, {});
    }
    else if (setting == "address")
        placement.AddressPattern = value;
    else if (setting == "remote")
        Engine::ParseField(value, placement.IsRemote);
    else if (setting == "stacked")
        Engine::ParseField(value, placement.Pages.IsStacked);
    else if (setting == "closestView")
        Engine::ParseField(value, placement.Pages.ClosestView);
    else if (setting == "builtIn")
        Engine::ParseField(value, placement.IsBuiltIn);
    else if (setting != "path" && !placement.Drawings.TrySet(setting, value))
        throw std::invalid_argument{"a folder has no such setting"};
}

void ApplyRule(const Markup& rule, const Match& match, Placement& placement)
{
    for (const Markup::Attribute& attribute : rule.Attributes)
    {
        try
        {
            Apply(attribute.Name, Fill(attribute.Value, match), placement);
        }
        catch (const std::exception& error)
        {
            throw MarkupError{attribute.Place, fmt::format("{}: {}", attribute.Name, error.what())};
        }
    }
    // Looked at after the whole rule, so the order of its attributes doesn't matter. The placement
    // also holds what earlier rules set, so two rules that are fine alone can clash here, and the
    // later one is blamed.
    if (placement.IsBuiltIn && placement.IsRemote)
        throw MarkupError{rule.Place, "a built-in resource can't be remote"};
}
}

std::string Placement::AddressOf(std::string_view name) const
{
    return Replaced(AddressPattern, NameGap, name);
}

Manifest::Manifest(const SourceFile& file) : _rules{Markup::Parse(file.Text, file.Path).Children}
{
    for (const Markup& rule : _rules)
    {
        const Markup::Attribute* path = rule.Find("path");
        if (rule.Name != "Folder" || !path)
            throw MarkupError{rule.Place, "expected <Folder path=\"…\">"};

        // Tried once, so that a mistake shows before its folder has any files.
        Placement trial;
        ApplyRule(rule, {.Stars = std::vector<std::string>(std::ranges::count(path->Value, '*'), "folder")}, trial);
    }
}

Placement Manifest::Place(const SourceFile& file) const
{
    Placement placement;
    for (const Markup& rule : _rules)
    {
        if (const std::optional<Match> match = MatchFolder(rule.Find("path")->Value, file.RelativePath.parent_path()))
            ApplyRule(rule, *match, placement);
    }
    // Also reached when rules did match but none of them set a bundle.
    if (placement.Bundle.empty())
        throw MarkupError{file.PlaceAt(), fmt::format("no rule of {} gives this folder a bundle", FileName)};
    return placement;
}
}
