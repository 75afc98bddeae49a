#pragma once

#include "assets/Prelude.h"
#include "engine/catalogue/AssetSelection.h"

#include <optional>

namespace Vasker::Assets
{
enum class ContentLoadType
{
    /// Brings the bundles on to the device.
    Remote = 0,
    /// Loads the assets for an owner, if the bundles are there.
    Local = 1,
    /// Remote, and then Local.
    General = 2
};

/// Names a group of assets that are wanted together.
struct ContentID
{
    ContentID() = default;
    ContentID(std::string id) : ID{std::move(id)} {}
    ContentID(const char* id) : ID{id} {}

    operator const std::string&() const { return ID; }
    bool operator==(const ContentID&) const = default;

    std::string ID;
};

/// One set of labels or addresses in a group.
struct ContentKeys
{
    explicit ContentKeys(std::vector<std::string> keys) : Keys{std::move(keys)} {}
    ContentKeys(Vasker::Engine::MergeMode mergeMode, std::vector<std::string> keys)
        : Keys{std::move(keys)}, MergeMode{mergeMode}
    {
    }

    std::vector<std::string> Keys;
    Vasker::Engine::MergeMode MergeMode = MergeMode::Intersection;
    bool IsSpriteSheet = false;

    /// Absent until the group's status has been checked.
    std::optional<std::vector<AssetLocation>> ResourceLocations;
};

/// Keys whose assets are loaded as sprite sheets. It loses nothing by being kept as a ContentKeys.
struct SpriteSheetContentKeys : ContentKeys
{
    explicit SpriteSheetContentKeys(std::vector<std::string> keys) : ContentKeys{std::move(keys)}
    {
        IsSpriteSheet = true;
    }

    SpriteSheetContentKeys(Vasker::Engine::MergeMode mergeMode, std::vector<std::string> keys)
        : ContentKeys{mergeMode, std::move(keys)}
    {
        IsSpriteSheet = true;
    }
};
}

template <>
struct std::hash<Vasker::Assets::ContentID>
{
    std::size_t operator()(const Vasker::Assets::ContentID& id) const { return std::hash<std::string>{}(id.ID); }
};
