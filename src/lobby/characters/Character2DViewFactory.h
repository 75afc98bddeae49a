#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/scene/SceneManager.h"
#include "lobby/characters/Character2DView.h"

namespace Vasker::Lobby
{
/// Copies a character's loaded template. Without one it logs an error and gives nothing.
class Character2DViewFactory final
{
public:
    Character2DViewFactory(IAssetsProvider& assets, SceneManager& scenes) : _assets{assets}, _scenes{scenes} {}

    /// As a root of the active scene.
    Ref<Character2DView> Create(const CharacterData& characterData) const;
    Ref<Character2DView> Create(const CharacterData& characterData, Node& parent) const;

private:
    Ref<Node> FindTemplate(const CharacterData& characterData) const;

    IAssetsProvider& _assets;
    SceneManager& _scenes;
};
}
