#pragma once

#include "engine/base/Asset.h"
#include "engine/device/Recording.h"
#include "engine/scene/Markup.h"

#include <variant>

namespace Vasker::Engine
{
/// The bytes of an asset, taken as far as any thread can take them.
using DecodedAsset = std::variant<std::string, Markup, Recording>;

// Both serve every kind but sprites, and throw for bytes that are not of that kind.

DecodedAsset DecodeAsset(AssetKind kind, const std::string& name, std::string_view bytes);

/// On the frame thread.
std::unique_ptr<Asset> MakeAsset(AssetKind kind, std::string name, DecodedAsset decoded, IAssetResolver& assets);
}
