#pragma once

#include "engine/base/Asset.h"

#include <variant>
#include <vector>

namespace Vasker::Engine
{
/// How the assets that several keys find are put together.
enum class MergeMode
{
    /// Only the first key counts.
    None = 0,
    Union = 1,
    Intersection = 2
};

/// One asset of the catalogue, loaded or not.
struct AssetLocation
{
    bool operator==(const AssetLocation& other) const { return Entry == other.Entry; }

    /// The asset's address, or its sheet's if that is what found it.
    std::string PrimaryKey;
    AssetKind Kind = AssetKind::Text;
    std::size_t Entry = 0;
};

/// The assets that an operation is about: those found by keys, which are addresses and labels, or given locations.
struct AssetSelection
{
    struct Keys
    {
        std::vector<std::string> Names;
        MergeMode Merge = MergeMode::None;
    };

    AssetSelection(const char* key) : AssetSelection{std::string{key}} {}
    AssetSelection(std::string_view key) : AssetSelection{std::string{key}} {}
    AssetSelection(std::string key) : Source{Keys{{std::move(key)}}} {}
    AssetSelection(std::vector<std::string> keys, MergeMode merge) : Source{Keys{std::move(keys), merge}} {}
    AssetSelection(AssetLocation location) : Source{std::vector{std::move(location)}} {}
    AssetSelection(std::vector<AssetLocation> locations) : Source{std::move(locations)} {}

    std::variant<Keys, std::vector<AssetLocation>> Source;
};
}
