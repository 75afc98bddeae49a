/*
 * Builds a character's figure by copying its loaded template, either into the active scene or
 * under a given parent. Both ways look the template up first and then pass the copy through SetUp,
 * so every figure leaves with its view component, animator and character data filled in.
 */
#include "lobby/characters/Character2DViewFactory.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace Vasker::Lobby
{
namespace
{
Ref<Character2DView> SetUp(Node& figure, const CharacterData& characterData)
{
    // The template need not carry the component: one is added when it is missing.
    const Ref<Character2DView> view = figure.GetOrAddComponent<Character2DView>();
    view->Animator = figure.GetComponentInChildren<Animator>();
    // The pool manager reads this on return to find the pool that the view belongs to.
    view->CharacterData = characterData;
    return view;
}
}

Ref<Character2DView> Character2DViewFactory::Create(const CharacterData& characterData) const
{
    const Ref<Node> source = FindTemplate(characterData);
    return source ? SetUp(*_scenes.Active().Instantiate(*source), characterData) : nullptr;
}

Ref<Character2DView> Character2DViewFactory::Create(const CharacterData& characterData, Node& parent) const
{
    const Ref<Node> source = FindTemplate(characterData);
    return source ? SetUp(*Scene::Instantiate(*source, parent), characterData) : nullptr;
}

Ref<Node> Character2DViewFactory::FindTemplate(const CharacterData& characterData) const
{
    // Checked before the asset is fetched, so a character that was not loaded ends in a log entry
    // and an empty result.
    if (_assets.HasAsset<Template>(characterData.CharacterID))
        return &_assets.GetAsset<Template>(characterData.CharacterID)->Root();

    Log::Error("Character not loaded {}", characterData.CharacterID);
    return nullptr;
}
}
