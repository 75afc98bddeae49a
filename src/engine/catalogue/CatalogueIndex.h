#pragma once

#include "engine/render/Sprite.h"

namespace Vasker::Engine
{
struct BundleRecord
{
    static constexpr std::string_view Extension = ".bundle";

    /// Letters, digits, "-" and "_": nothing that could lead out of a folder.
    static bool IsValidName(std::string_view name);

    /// It changes with the contents, so an old file is never taken for a new one.
    std::string FileName() const;

    std::string Name;
    /// SHA-256 of the file.
    std::string Hash;
    std::size_t Size = 0;
    bool IsRemote = false;
};

/// Where some bytes lie.
struct MemberRecord
{
    std::size_t Bundle = 0;
    std::string Name;
    /// Unpacked.
    std::size_t Size = 0;
};

struct PageRecord
{
    /// Without the bytes.
    Pixels Shape() const { return {.Size = Size, .Format = Format, .Levels = Levels}; }

    /// A compressed frame for each level.
    MemberRecord Member;
    Vector2Int Size;
    /// Rgba, or in blocks: then its sides, and so where it begins in a stack, are whole blocks at every level.
    PixelFormat Format = PixelFormat::Rgba;
    int Levels = 1;

    /// How many of its texels fill the screen's height at the closest view.
    float Detail = 0;

    /// Whether it may share a texture with others of its width that are loaded along with it.
    bool IsStackable = false;
};

struct AssetRecord
{
    AssetKind Kind = AssetKind::Text;
    std::string Name;
    /// For a built-in resource, its path.
    std::string Address;
    bool IsBuiltIn = false;
    std::vector<std::string> Labels;

    /// The assets that its fields name. They all come earlier in the catalogue, so none can need itself.
    std::vector<std::size_t> Dependencies;
    /// Of a template: what its components ask for by name once it is made. Its load asks for them at once and holds
    /// them while it lives, but does not wait for them, nor fail with them.
    std::vector<std::size_t> Leads;

    /// Of anything but a sprite.
    MemberRecord Member;

    // Of a sprite

    /// The number and the address of the file that it was drawn in.
    std::size_t Sheet = 0;
    std::string SheetAddress;
    std::size_t Page = 0;
    SpriteLayout Layout;
};

/// The file that says what the bundles hold: compressed JSON, written by pack.
struct CatalogueIndex
{
    static constexpr std::string_view FileName = "catalogue.json.zst";
    static constexpr int MaxPageSide = 4096;

    /// Throws for bytes that are damaged, or whose numbers and names are not safe to follow.
    static CatalogueIndex Parse(std::string_view file);
    std::string Serialise() const;

    std::vector<BundleRecord> Bundles;
    std::vector<PageRecord> Pages;
    std::vector<AssetRecord> Assets;
};
}
