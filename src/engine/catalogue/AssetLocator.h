#pragma once

#include "engine/catalogue/AssetSelection.h"
#include "engine/catalogue/CatalogueIndex.h"

#include <map>
#include <optional>

namespace Vasker::Engine
{
/// Finds assets in the index by what the game calls them. Without a kind it finds all kinds.
class AssetLocator
{
public:
    explicit AssetLocator(const CatalogueIndex& index);

    /// Each asset once: key by key, and under one key in the index's order.
    std::vector<AssetLocation> Find(const AssetSelection& selection, std::optional<AssetKind> kind) const;

    /// All the sprites of the drawing that `sprite` comes from.
    std::vector<AssetLocation> FindSheetOf(const AssetLocation& sprite) const;

    std::optional<AssetLocation> FindBuiltIn(std::string_view path, AssetKind kind) const;

private:
    using Table = std::multimap<std::string_view, std::size_t>;

    std::vector<AssetLocation> LookUp(const Table& table, std::string_view key) const;
    std::vector<AssetLocation> Merge(const AssetSelection::Keys& keys) const;

    const CatalogueIndex& _index;
    Table _byKey;
    Table _builtIn;
};
}
