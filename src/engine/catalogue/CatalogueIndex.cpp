/*
 * Turns the lists of bundles, pages and assets into compressed JSON and back. Both directions go
 * through the Stored overloads, which tie a record's members in one fixed order, so that reading
 * and writing agree. Parse unpacks the file, compares the version before it reads a record, and
 * fills all three lists before it checks them, because pages refer to bundles by number, and
 * assets to bundles, pages and other assets. The first check that fails throws, so a caller gets
 * all the lists or none.
 */
#include "engine/catalogue/CatalogueIndex.h"

#include "engine/base/EnumNames.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Sha256.h"
#include "engine/render/Blocks.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
// Has to change whenever a Stored list does: the arrays carry no member names, so values from an
// older file would land in the wrong members.
constexpr int Version = 4;
constexpr std::size_t Megabyte = 1 << 20;
constexpr std::size_t MaxIndexSize = 16 * Megabyte;
constexpr std::size_t MaxMemberSize = 96 * Megabyte;
constexpr std::size_t MaxBundleSize = 256 * Megabyte;
// A side of 4096 texels can be halved 12 times before it is 1, which makes 13 levels.
constexpr int MaxLevels = 13;

// Each record is stored as the array of these members.

auto Stored(BundleRecord& bundle)
{
    // These are references to the members, so the same tuple serves to write a record and to fill
    // one.
    return std::tie(bundle.Name, bundle.Hash, bundle.Size, bundle.IsRemote);
}

auto Stored(MemberRecord& member)
{
    return std::tie(member.Bundle, member.Name, member.Size);
}

auto Stored(PageRecord& page)
{
    return std::tie(page.Member, page.Size.x, page.Size.y, page.Format, page.Levels, page.Detail, page.IsStackable);
}

auto Stored(SpriteLayout& sprite)
{
    return std::tie(sprite.Region.Origin.x, sprite.Region.Origin.y, sprite.Region.Size.x, sprite.Region.Size.y,
                    sprite.Size.x, sprite.Size.y, sprite.Pivot.x, sprite.Pivot.y, sprite.Border.x, sprite.Border.y,
                    sprite.Border.z, sprite.Border.w, sprite.IsOpaque);
}

auto Stored(AssetRecord& asset)
{
    return std::tie(asset.Kind, asset.Name, asset.Address, asset.IsBuiltIn, asset.Labels, asset.Dependencies,
                    asset.Member, asset.Sheet, asset.SheetAddress, asset.Page, asset.Layout, asset.Leads);
}

template <class T>
concept Record = requires(T& record) { Stored(record); };

void Require(bool isSound, std::string_view problem, std::string_view name)
{
    if (!isSound)
        throw std::runtime_error{fmt::format("{} \"{}\"", problem, name)};
}

void Check(const BundleRecord& bundle)
{
    // Only lower-case digits pass. Both the name and the hash become part of FileName.
    const bool isHash =
        bundle.Hash.size() == Sha256Digits && bundle.Hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    Require(BundleRecord::IsValidName(bundle.Name) && isHash && bundle.Size <= MaxBundleSize, "Bad bundle",
            bundle.Name);
}

bool IsSound(const MemberRecord& member, const CatalogueIndex& index)
{
    return member.Bundle < index.Bundles.size() && member.Size <= MaxMemberSize;
}

void Check(const PageRecord& page, const CatalogueIndex& index)
{
    const bool isKnown = page.Format == PixelFormat::Rgba || IsBlocks(page.Format);
    // This comes first, with a message of its own, because the tests below depend on the format.
    Require(isKnown, "A page in a format that this game does not draw", page.Member.Name);
    const int side = IsBlocks(page.Format) ? BlockSide : 1;
    // The order matters: Levels is known to be from 1 to 13 before it becomes a shift. Each side
    // must divide evenly down to the smallest level. An Rgba page of 3 levels needs multiples of 1
    // << 2 = 4, so 1024 passes and 1022 does not.
    const bool hasShape = std::min({page.Size.x, page.Size.y, page.Levels}) > 0 && page.Levels <= MaxLevels &&
                          std::max(page.Size.x, page.Size.y) <= CatalogueIndex::MaxPageSide &&
                          page.Size % (side << (page.Levels - 1)) == Vector2Int{};
    // The byte count is worked out only for a shape that has passed, and must equal the member's
    // unpacked size exactly.
    Require(IsSound(page.Member, index) && hasShape && page.Shape().TotalBytes() == page.Member.Size, "Bad page",
            page.Member.Name);
}

bool LiesWithin(const TexelBox& box, Vector2Int size)
{
    // Subtracting the origin, once it is known not to be negative, avoids a sum that could
    // overflow. In a width of 100, a box at 10 may be 90 wide, but one at 11 may not.
    return std::min({box.Origin.x, box.Origin.y, box.Size.x, box.Size.y}) >= 0 && box.Size.x <= size.x - box.Origin.x &&
           box.Size.y <= size.y - box.Origin.y;
}

void CheckAsset(std::size_t entry, const CatalogueIndex& index)
{
    const AssetRecord& asset = index.Assets[entry];
    // A sprite has no member of its own: its bytes are a region of a page. The page number is
    // tested before it is used to look up the size.
    const bool hasBytes =
        asset.Kind == AssetKind::Sprite
            ? asset.Page < index.Pages.size() && LiesWithin(asset.Layout.Region, index.Pages[asset.Page].Size)
            : IsSound(asset.Member, index);
    // Asset 5 may depend on 0 to 4 only, which keeps the numbers in range and rules out circles.
    // Leads may point forwards too, but not at the asset itself.
    const bool isInOrder = std::ranges::all_of(asset.Dependencies, [&](std::size_t other) { return other < entry; });
    const bool leadsElsewhere = std::ranges::all_of(
        asset.Leads, [&](std::size_t other) { return other < index.Assets.size() && other != entry; });
    Require(!NameOf(asset.Kind).empty() && hasBytes && isInOrder && leadsElsewhere, "Bad asset", asset.Name);
}
}

// Takes a copy because Stored binds only to a record that is not const.
template <Record T>
void to_json(nlohmann::json& json, T record)
{
    json = Stored(record);
}

template <Record T>
void from_json(const nlohmann::json& json, T& record)
{
    std::size_t index = 0;
    // The fold runs from left to right, so each member gets the element at its own place. An array
    // that is too short, or an element of the wrong type, throws.
    std::apply([&](auto&... members) { (json.at(index++).get_to(members), ...); }, Stored(record));
}

bool BundleRecord::IsValidName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        // The letter is unsigned because std::isalnum is undefined for the negative values that a
        // plain char can have.
        return std::isalnum(letter) || letter == '-' || letter == '_';
    });
}

std::string BundleRecord::FileName() const
{
    // Takes the first 16 digits of the hash: "ui" with a hash that begins 0123456789abcdef gives
    // ui.0123456789abcdef.bundle.
    return fmt::format("{}.{:.16}{}", Name, Hash, Extension);
}

CatalogueIndex CatalogueIndex::Parse(std::string_view file)
{
    const nlohmann::json json = nlohmann::json::parse(AsText(Decompress(file, MaxIndexSize)));
    if (json.at("version") != Version)
        throw std::runtime_error{"It was packed for another version of the game"};

    CatalogueIndex index;
    json.at("bundles").get_to(index.Bundles);
    json.at("pages").get_to(index.Pages);
    json.at("assets").get_to(index.Assets);

    for (const BundleRecord& bundle : index.Bundles)
        Check(bundle);
    for (const PageRecord& page : index.Pages)
        Check(page, index);
    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
        CheckAsset(entry, index);
    return index;
}

std::string CatalogueIndex::Serialise() const
{
    // Nothing is checked on the way out; Parse does that when the file is read.
    return Compress(
        nlohmann::json{{"version", Version}, {"bundles", Bundles}, {"pages", Pages}, {"assets", Assets}}.dump());
}
}
