/*
 * Makes child nodes that show sprites from the provider. The plain overload does the work, and the
 * other two call it and then adjust the renderer it returns, so each must first test for an empty
 * Ref. The sprites stay with the provider, which is held by reference and must outlive this
 * creator.
 */
#include "authoring/constructors/SpriteRendererCreator.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace Vasker::Authoring
{
namespace fs = std::filesystem;

Ref<SpriteRenderer> SpriteRendererCreator::CreateSpriteRenderer(const fs::path& spriteFolderPath,
                                                                const std::string& spriteName, Vector3 position,
                                                                Node& parent, int sortingOrder)
{
    const Ref<Sprite> sprite = _sprites.GetSprite(spriteFolderPath, spriteName);
    // Returning before CreateChild keeps a missing picture from leaving an empty node under the
    // parent.
    if (!sprite)
    {
        Log::Error("Failed to create SpriteRenderer at {}/{}", spriteFolderPath.string(), spriteName);
        return nullptr;
    }

    const Ref<SpriteRenderer> renderer = parent.CreateChild(sprite->Name())->AddComponent<SpriteRenderer>();
    renderer->Transform().SetPosition(position);
    renderer->SetSortingOrder(sortingOrder);
    renderer->SetSprite(sprite);
    return renderer;
}

Ref<SpriteRenderer> SpriteRendererCreator::CreateSpriteRenderer(const fs::path& spriteFolderPath,
                                                                const std::string& spriteName, Vector3 position,
                                                                Node& parent, int sortingOrder, Color color)
{
    const auto renderer = CreateSpriteRenderer(spriteFolderPath, spriteName, position, parent, sortingOrder);
    // The missing sprite has been logged by the call above, so the empty Ref is just passed on.
    if (renderer)
        renderer->SetColor(color);
    return renderer;
}

Ref<SpriteRenderer> SpriteRendererCreator::CreateSpriteRendererWithRecalculatePixelsPerUnitPosition(
    const fs::path& spriteFolderPath, const std::string& spriteName, Vector3 position, Node& parent, int sortingOrder)
{
    const auto renderer = CreateSpriteRenderer(spriteFolderPath, spriteName, position, parent, sortingOrder);
    // The node was first placed with pixels taken as world units. Only now is the sprite at hand
    // to give the scale: at 100 pixels per unit, an x of 250 becomes 2.5.
    if (renderer)
        renderer->Transform().SetPosition(position / renderer->CurrentSprite()->Layout().PixelsPerUnit);
    return renderer;
}
}
