#include "authoring/constructors/SpriteProvider.h"

#include "authoring/ReadPng.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Authoring
{
namespace fs = std::filesystem;

namespace
{
/// The real path of the sprite's picture, if it has one.
std::optional<fs::path> FindPicture(const fs::path& folder, const std::string& name)
{
    const auto refuseIf = [&](bool leadsOut) {
        if (leadsOut)
        {
            throw std::invalid_argument{
                fmt::format("The sprite name {:?} leads out of the folder {}", name, folder.string())};
        }
    };

    // To the system a path ends at its first zero, which would drop the extension.
    const fs::path relative = name + ".png";
    refuseIf(relative.is_absolute() || std::ranges::count(relative, "..") > 0 || std::ranges::count(name, '\0') > 0);
    if (!fs::is_regular_file(folder / relative))
        return std::nullopt;

    // Only following the links shows where they lead.
    const fs::path file = fs::canonical(folder / relative);
    refuseIf(*file.lexically_relative(fs::canonical(folder / ".")).begin() == "..");
    return file;
}

std::unique_ptr<Sprite> MakeSprite(const std::string& name, Pixels pixels)
{
    const SpriteLayout layout{.Region = {{0, 0}, pixels.Size}, .Size = pixels.Size};
    return std::make_unique<Sprite>(name, std::make_shared<Texture>(std::move(pixels)), layout);
}
}

Ref<Sprite> FolderSpriteProvider::GetSprite(const fs::path& spriteFolderPath, const std::string& spriteName)
{
    const std::optional<fs::path> picture = FindPicture(spriteFolderPath, spriteName);
    if (!picture)
        return nullptr;

    std::unique_ptr<Sprite>& sprite = _sprites[spriteFolderPath / spriteName];
    if (!sprite)
        sprite = MakeSprite(spriteName, ReadPng(*picture));
    return sprite.get();
}
}
