/*
 * Registers the bubble component, names the fields that a prefab fills in, and creates bubbles
 * from that prefab under a given parent.
 */
#include "lobby/dialogues/chat/ChatPhraseView.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<ChatPhraseView> Registration;
}

Ref<ChatPhraseView> ChatPhraseView::Factory::Create(Node& parent) const
{
    return Instantiate(*GetPrefab<ChatPhraseView>(_assets, "ChatPhraseView"), parent);
}

// InstantiatedCharacter is left out, since the binder fills it while the game runs.
void ChatPhraseView::DeclareFields(FieldList& fields)
{
    fields.Add("ColorizedImages", ColorizedImages)
        .Add("Character2DSpawnPoint", Character2DSpawnPoint)
        .Add("CharacterNameText", CharacterNameText)
        .Add("PhraseText", PhraseText)
        .Add("BubbleContainer", BubbleContainer)
        .Add("NamePlate", NamePlate)
        .Add("Portrait", Portrait);
}
}
