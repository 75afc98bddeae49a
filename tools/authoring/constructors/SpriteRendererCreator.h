#pragma once

#include "authoring/constructors/SpriteProvider.h"
#include "engine/render/SpriteRenderer.h"

namespace Vasker::Authoring
{
/// Each makes a child of `parent` that shows the sprite and is named after it. Where there is no such sprite, it logs
/// an error and gives an empty Ref.
class ISpriteRendererCreator
{
public:
    virtual ~ISpriteRendererCreator() = default;

    /// `position` is in the world.
    virtual Ref<SpriteRenderer> CreateSpriteRenderer(const std::filesystem::path& spriteFolderPath,
                                                     const std::string& spriteName, Vector3 position, Node& parent,
                                                     int sortingOrder) = 0;
    virtual Ref<SpriteRenderer> CreateSpriteRenderer(const std::filesystem::path& spriteFolderPath,
                                                     const std::string& spriteName, Vector3 position, Node& parent,
                                                     int sortingOrder, Color color) = 0;

    /// `position` is in the sprite's pixels.
    virtual Ref<SpriteRenderer> CreateSpriteRendererWithRecalculatePixelsPerUnitPosition(
        const std::filesystem::path& spriteFolderPath, const std::string& spriteName, Vector3 position, Node& parent,
        int sortingOrder) = 0;
};

class SpriteRendererCreator final : public ISpriteRendererCreator
{
public:
    explicit SpriteRendererCreator(ISpriteProvider& sprites) : _sprites{sprites} {}

    Ref<SpriteRenderer> CreateSpriteRenderer(const std::filesystem::path& spriteFolderPath,
                                             const std::string& spriteName, Vector3 position, Node& parent,
                                             int sortingOrder) override;
    Ref<SpriteRenderer> CreateSpriteRenderer(const std::filesystem::path& spriteFolderPath,
                                             const std::string& spriteName, Vector3 position, Node& parent,
                                             int sortingOrder, Color color) override;
    Ref<SpriteRenderer> CreateSpriteRendererWithRecalculatePixelsPerUnitPosition(
        const std::filesystem::path& spriteFolderPath, const std::string& spriteName, Vector3 position, Node& parent,
        int sortingOrder) override;

private:
    ISpriteProvider& _sprites;
};
}
