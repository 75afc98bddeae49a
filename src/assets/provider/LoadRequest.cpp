/*
 * Checks a request's labels, hashes it once at construction, and maps its asset type to a kind of
 * asset.
 */
#include "assets/provider/LoadRequest.h"

#include "core/errors/Errors.h"

#include <fmt/format.h>

namespace Vasker::Assets
{
namespace
{
// Keys "a" and "b" of type Sprite give the text "a, b 2 " and then the merge mode's number, so the
// order of the keys counts.
std::size_t HashOf(const std::vector<std::string>& keys, AssetType type, MergeMode mergeMode)
{
    return std::hash<std::string>{}(
        fmt::format("{} {} {}", fmt::join(keys, ", "), static_cast<int>(type), static_cast<int>(mergeMode)));
}
}

// The hash reads Keys, as labels has been moved from by then; this relies on Keys being declared
// before _hashCode.
LoadRequest::LoadRequest(std::vector<std::string> labels, AssetType type, ProgressSink progress,
                         Vasker::Engine::MergeMode mergeMode)
    : Keys{std::move(labels)}, Type{type}, MergeMode{mergeMode}, Progress{std::move(progress)},
      _hashCode{HashOf(Keys, type, mergeMode)}
{
    if (Keys.empty())
        throw ArgumentError{"labels"};
}

std::optional<AssetKind> LoadRequest::GetAssetType() const
{
    switch (Type)
    {
    case AssetType::Sprite:
    case AssetType::SpriteSheet:
        return AssetKind::Sprite;
    case AssetType::SceneObject:
        return AssetKind::Template;
    case AssetType::AudioClip:
        return AssetKind::AudioClip;
    case AssetType::DataAsset:
        return AssetKind::Data;
    case AssetType::TextAsset:
        return AssetKind::Text;
    // None and Object end up here.
    default:
        return std::nullopt;
    }
}

bool LoadRequest::operator==(const LoadRequest& other) const
{
    return _hashCode == other._hashCode && Type == other.Type && MergeMode == other.MergeMode;
}
}
