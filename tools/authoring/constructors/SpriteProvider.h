#pragma once

#include "authoring/Prelude.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>

namespace Vasker::Authoring
{
class ISpriteProvider
{
public:
    virtual ~ISpriteProvider() = default;

    /// Empty when there is none. Throws for a name that leads out of the folder, and for a picture that is damaged.
    virtual Ref<Sprite> GetSprite(const std::filesystem::path& spriteFolderPath, const std::string& spriteName) = 0;
};

/// Makes a sprite of the PNG of that name, with its pivot in the middle. The sprites go with the provider.
class FolderSpriteProvider final : public ISpriteProvider
{
public:
    Ref<Sprite> GetSprite(const std::filesystem::path& spriteFolderPath, const std::string& spriteName) override;

private:
    std::map<std::filesystem::path, std::unique_ptr<Sprite>> _sprites;
};
}
