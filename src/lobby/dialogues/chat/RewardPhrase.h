#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "lobby/dialogues/PhraseData.h"

/// A phrase whose text is {"CollectionItem": "…"} shows that item instead of a bubble.
namespace Vasker::Lobby::RewardPhrase
{
/// The item that the phrase shows; empty for an ordinary phrase.
std::string ItemIdOf(const PhraseData& phrase);

/// Empty for an ordinary phrase, and, with a warning, for an item whose sprite is not loaded.
Ref<Sprite> SpriteOf(const PhraseData& phrase, IAssetsProvider& assets);

/// As the last child of `parent`, and not to be seen until it pops up.
Ref<Node> CreatePicture(const Ref<Sprite>& sprite, Node& parent);
Tween PopUp(Node& picture);
}
