#pragma once

#include "pack/SourceFile.h"
#include "pack/art/Drawing.h"

namespace Vasker::Pack
{
/// Of the atlas pages that a bundle's sprites fill.
struct PageSettings
{
    bool IsStacked = false;

    /// The fewest design pixels that ever fill the screen's height: a canvas's, unless a camera zooms in on them.
    float ClosestView = 1920;
};

/// What the manifest says of the assets of one file.
struct Placement
{
    std::string AddressOf(std::string_view name) const;

    std::string Bundle;
    bool IsRemote = false;
    bool IsBuiltIn = false;
    PageSettings Pages;
    std::vector<std::string> Labels;
    std::string AddressPattern = "{name}";
    DrawingSettings Drawings;
};

/// The rules that place each folder's files in the catalogue. docs/content.md describes them.
class Manifest
{
public:
    static constexpr std::string_view FileName = "manifest.xml";

    /// Throws MarkupError.
    explicit Manifest(const SourceFile& file);

    /// Applies every rule that covers the file, from the top down. Throws MarkupError when none does.
    Placement Place(const SourceFile& file) const;

private:
    std::vector<Engine::Markup> _rules;
};
}
