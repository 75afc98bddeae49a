#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace Vasker::Engine
{
enum class AssetKind
{
    Sprite,
    Template,
    Scene,
    AudioClip,
    Font,
    Data,
    Text
};

/// Loaded content. The catalogue owns it; everybody else holds a Ref, which tests false once it is released.
/// Each class of asset states its kind as `static constexpr AssetKind Kind`. Assets are made on the frame thread.
class Asset : public Object
{
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    Asset() = default;
    explicit Asset(std::string name) : _name{std::move(name)} {}

private:
    std::string _name;
};

/// Where a template or data asset finds the assets that its fields name.
class IAssetResolver
{
public:
    virtual ~IAssetResolver() = default;

    /// Empty when there is none.
    virtual Ref<Asset> Find(AssetKind kind, std::string_view name) = 0;
};
}
