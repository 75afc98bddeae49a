/*
 * Answers lookups from two tables that the constructor builds once: one for addresses, labels and
 * sheet addresses, and one for built-in assets. The tables hold views of the index's own strings
 * and positions in its list, so the index must outlive the locator and stay unchanged. Find
 * gathers candidates by key or takes the given locations, then checks them, filters them by kind
 * and drops repeats.
 */
#include "engine/catalogue/AssetLocator.h"

#include "engine/catalogue/CatalogueError.h"

#include <algorithm>
#include <set>

namespace Vasker::Engine
{
AssetLocator::AssetLocator(const CatalogueIndex& index) : _index{index}
{
    // A sprite's own address means that sprite, also when some sheet has the same.
    std::set<std::string_view> spriteAddresses;
    // This needs a pass of its own, because a sheet may come in the index before the sprite that
    // shares its address.
    for (const AssetRecord& asset : index.Assets)
    {
        if (asset.Kind == AssetKind::Sprite && !asset.IsBuiltIn)
            spriteAddresses.insert(asset.Address);
    }

    for (std::size_t entry = 0; entry < index.Assets.size(); ++entry)
    {
        const AssetRecord& asset = index.Assets[entry];
        if (asset.IsBuiltIn)
        {
            // Built-in assets go into this table alone, so Find can't reach them by key.
            _builtIn.emplace(asset.Address, entry);
            continue;
        }

        _byKey.emplace(asset.Address, entry);
        // Equal keys in a multimap keep the order of insertion, which is what gives the index's
        // order under one key. A label that equals the address enters the asset twice, and Find
        // drops the second.
        for (const std::string& label : asset.Labels)
            _byKey.emplace(label, entry);
        if (asset.Kind == AssetKind::Sprite && !spriteAddresses.contains(asset.SheetAddress))
            _byKey.emplace(asset.SheetAddress, entry);
    }
}

std::vector<AssetLocation> AssetLocator::Find(const AssetSelection& selection, std::optional<AssetKind> kind) const
{
    const auto* keys = std::get_if<AssetSelection::Keys>(&selection.Source);
    std::vector<AssetLocation> found = keys ? Merge(*keys) : std::get<std::vector<AssetLocation>>(selection.Source);

    std::set<std::size_t> seen;
    std::erase_if(found, [&](const AssetLocation& location) {
        // Given locations may come from elsewhere, so the entry is checked against the index
        // before it is used: entry 12 of a list of 10 throws. A location of another kind is
        // removed without being marked as seen.
        if (location.Entry >= _index.Assets.size() || _index.Assets[location.Entry].Kind != location.Kind)
            throw CatalogueError{"The location \"" + location.PrimaryKey + "\" is not of this catalogue"};
        return (kind && location.Kind != kind) || !seen.insert(location.Entry).second;
    });
    return found;
}

// Compares the sheets themselves and not their addresses. `sprite.Entry` is used unchecked, so the
// location should come from Find.
std::vector<AssetLocation> AssetLocator::FindSheetOf(const AssetLocation& sprite) const
{
    std::vector<AssetLocation> found;
    for (std::size_t entry = 0; entry < _index.Assets.size(); ++entry)
    {
        const AssetRecord& asset = _index.Assets[entry];
        if (asset.Kind == AssetKind::Sprite && asset.Sheet == _index.Assets[sprite.Entry].Sheet)
            found.push_back({asset.SheetAddress, asset.Kind, entry});
    }
    return found;
}

std::optional<AssetLocation> AssetLocator::FindBuiltIn(std::string_view path, AssetKind kind) const
{
    const std::vector<AssetLocation> found = LookUp(_builtIn, path);
    const auto match = std::ranges::find(found, kind, &AssetLocation::Kind);
    return match != found.end() ? std::optional{*match} : std::nullopt;
}

std::vector<AssetLocation> AssetLocator::LookUp(const Table& table, std::string_view key) const
{
    std::vector<AssetLocation> found;
    for (auto [match, end] = table.equal_range(key); match != end; ++match)
    {
        const AssetRecord& asset = _index.Assets[match->second];
        // Found by its sheet's address, a sprite reports that address as its key; found by a
        // label, it reports its own.
        const bool isBySheet = asset.Kind == AssetKind::Sprite && key == asset.SheetAddress;
        found.push_back({isBySheet ? asset.SheetAddress : asset.Address, asset.Kind, match->second});
    }
    return found;
}

// Say the first key finds entries 1 and 2, and the second 2 and 3. Union gives 1, 2, 2, 3, which
// Find cuts to 1, 2, 3; Intersection gives 2; None leaves 1 and 2. Locations compare by entry
// alone, so differing primary keys don't hinder an intersection.
std::vector<AssetLocation> AssetLocator::Merge(const AssetSelection::Keys& keys) const
{
    if (keys.Names.empty())
        return {};

    std::vector<AssetLocation> merged = LookUp(_byKey, keys.Names.front());
    for (const std::string& key : std::span{keys.Names}.subspan(1))
    {
        const std::vector<AssetLocation> found = LookUp(_byKey, key);
        if (keys.Merge == MergeMode::Union)
            merged.insert(merged.end(), found.begin(), found.end());
        else if (keys.Merge == MergeMode::Intersection)
            std::erase_if(merged, [&](const AssetLocation& location) { return !std::ranges::count(found, location); });
    }
    return merged;
}
}
