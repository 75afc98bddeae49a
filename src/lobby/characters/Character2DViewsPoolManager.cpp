/*
 * Keeps one pool of figures per character and creates each pool on first use. Rent and Return both
 * reach it through PoolOf, keyed by the character data, which a view carries with it. Changing
 * that data on a rented view would send it back to the wrong pool.
 */
#include "lobby/characters/Character2DViewsPoolManager.h"

#include "core/extensions/SpriteRenderersExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/characters/Character2DViewFactory.h"

namespace Vasker::Lobby
{
CharacterConcrete2DViewPool::CharacterConcrete2DViewPool(const CharacterData& characterData,
                                                         const Character2DViewFactory& factory)
    : _pool{[characterData, &factory] { return factory.Create(characterData); }}
{
}

void CharacterConcrete2DViewPool::Return(Character2DView& view)
{
    // Undoes what a renter may have changed, so that the next one does not inherit its masking or
    // scale.
    SetAllSpriteRenderersChildrenMaskInteraction(view.HostObject(), SpriteMaskInteraction::None);
    view.Transform().SetLocalScale(1);
    _pool.Return(&view);
}

Ref<Character2DView> Character2DViewsPoolManager::Rent(const CharacterData& characterData)
{
    return PoolOf(characterData).Rent();
}

Ref<Character2DView> Character2DViewsPoolManager::Rent(const CharacterData& characterData, Node& parent)
{
    const Ref<Character2DView> view = Rent(characterData);
    if (view)
    {
        // The parent is set first, since the scale and position that follow are relative to it.
        view->Transform().SetParent(&parent, Keep::LocalPlacement);
        view->Transform().SetLocalScale(1);
        view->Transform().SetLocalPosition(Vector3{});
    }
    return view;
}

void Character2DViewsPoolManager::Return(Ref<Character2DView> view)
{
    if (view)
        PoolOf(view->CharacterData).Return(*view);
}

CharacterConcrete2DViewPool& Character2DViewsPoolManager::PoolOf(const CharacterData& characterData)
{
    // Builds a pool only when the key is new. References into a map survive later insertions, so
    // the result stays valid until Clear.
    return _pools.try_emplace(characterData, characterData, _factory).first->second;
}
}
