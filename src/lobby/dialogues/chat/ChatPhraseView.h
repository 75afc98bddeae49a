#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "core/views/DisposableBehaviour.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "lobby/characters/Character2DView.h"

namespace Vasker::Lobby
{
/// A bubble with its speaker beside it, as drawn for a speaker on the left.
class ChatPhraseView final : public DisposableBehaviour
{
public:
    class Factory
    {
    public:
        explicit Factory(IAssetsProvider& assets) : _assets{assets} {}

        Ref<ChatPhraseView> Create(Node& parent) const;

    private:
        IAssetsProvider& _assets;
    };

    std::vector<Ref<Image>> ColorizedImages;
    Ref<Node> Character2DSpawnPoint;
    Ref<Label> CharacterNameText;
    Ref<Label> PhraseText;
    Ref<RectTransform> BubbleContainer;

    /// What surrounds the name and the figure. Each is left out when it would be empty.
    Ref<Node> NamePlate;
    Ref<Node> Portrait;

    /// Rented from the characters' pool.
    Ref<Character2DView> InstantiatedCharacter;

private:
    void DeclareFields(FieldList& fields) override;
};
}
