#pragma once

#include "assets/catalogue/ProgressSink.h"
#include "engine/catalogue/AssetSelection.h"

#include <optional>

namespace Vasker::Assets
{
enum class AssetType
{
    None = 0,
    Object = 1,
    Sprite = 2,
    /// A template.
    SceneObject = 3,
    AudioClip = 4,
    DataAsset = 5,
    TextAsset = 6,
    /// All the sprites of one drawing. Each is then known by the request's key with its own name straight after it.
    SpriteSheet = 7
};

/// The assets of one kind under an address, a label or several labels.
class LoadRequest
{
public:
    /// A template, so that labels in braces always mean a list and are never taken for the two ends of a string.
    template <std::convertible_to<std::string> Key>
    LoadRequest(const Key& labelOrAddress, AssetType type, ProgressSink progress = {},
                Vasker::Engine::MergeMode mergeMode = MergeMode::None)
        : LoadRequest{std::vector<std::string>{labelOrAddress}, type, std::move(progress), mergeMode}
    {
    }

    /// Throws when there are no labels.
    LoadRequest(std::vector<std::string> labels, AssetType type, ProgressSink progress,
                Vasker::Engine::MergeMode mergeMode);

    static LoadRequest CreateSinge(const std::string& labelOrAddress, AssetType type, ProgressSink progress = {})
    {
        return {labelOrAddress, type, std::move(progress)};
    }

    /// Of one label, or of a list of them.
    template <class Labels = std::vector<std::string>>
    static LoadRequest CreateMultiple(Labels labels, AssetType type, ProgressSink progress,
                                      Vasker::Engine::MergeMode mergeMode)
    {
        return {std::move(labels), type, std::move(progress), mergeMode};
    }

    const std::string& LabelOrAddress() const { return Keys.at(0); }
    bool IsSingle() const { return Keys.size() == 1 && MergeMode == MergeMode::None; }

    /// Absent when any kind will do.
    std::optional<AssetKind> GetAssetType() const;

    /// Of the keys, the type and the merge mode that it was made with.
    std::size_t GetHashCode() const { return _hashCode; }

    /// The keys count through the hash alone, and the progress sink not at all.
    bool operator==(const LoadRequest& other) const;

    std::vector<std::string> Keys;
    AssetType Type;
    Vasker::Engine::MergeMode MergeMode;
    ProgressSink Progress;

private:
    std::size_t _hashCode;
};
}
