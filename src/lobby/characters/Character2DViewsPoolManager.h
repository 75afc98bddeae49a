#pragma once

#include "engine/scene/ComponentPool.h"
#include "lobby/characters/Character2DView.h"

#include <map>

namespace Vasker::Lobby
{
class Character2DViewFactory;

/// Lends out characters' figures. Renting gives nothing when the character's template is not loaded.
class ICharacter2DViewsPoolManager
{
public:
    virtual ~ICharacter2DViewsPoolManager() = default;

    virtual Ref<Character2DView> Rent(const CharacterData& characterData) = 0;

    /// With its foot on the origin of `parent`, at a scale of 1.
    virtual Ref<Character2DView> Rent(const CharacterData& characterData, Node& parent) = 0;

    /// The view stays under its parent, and goes with it. An empty or destroyed one is ignored.
    virtual void Return(Ref<Character2DView> view) = 0;

    /// Destroys the views that are not rented.
    virtual void Clear() = 0;
};

/// The views of one character.
class CharacterConcrete2DViewPool final
{
public:
    CharacterConcrete2DViewPool(const CharacterData& characterData, const Character2DViewFactory& factory);

    Ref<Character2DView> Rent() { return _pool.Rent(); }
    void Return(Character2DView& view);

private:
    ComponentPool<Character2DView> _pool;
};

class Character2DViewsPoolManager final : public ICharacter2DViewsPoolManager
{
public:
    explicit Character2DViewsPoolManager(const Character2DViewFactory& factory) : _factory{factory} {}

    Ref<Character2DView> Rent(const CharacterData& characterData) override;
    Ref<Character2DView> Rent(const CharacterData& characterData, Node& parent) override;
    void Return(Ref<Character2DView> view) override;
    void Clear() override { _pools.clear(); }

private:
    CharacterConcrete2DViewPool& PoolOf(const CharacterData& characterData);

    const Character2DViewFactory& _factory;
    std::map<CharacterData, CharacterConcrete2DViewPool> _pools;
};
}
