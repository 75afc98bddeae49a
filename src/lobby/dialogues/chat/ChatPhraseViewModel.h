#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "lobby/characters/Character2DView.h"
#include "lobby/dialogues/CharacterSheetData.h"
#include "lobby/dialogues/PhraseData.h"

namespace Vasker::Lobby
{
struct CharacterModel
{
    const std::string& CharacterID() const { return CharacterData.CharacterID; }
    bool operator==(const CharacterModel&) const = default;

    Lobby::CharacterData CharacterData;
    Lobby::Emotion Emotion = Emotion::Neutral;
};

class ChatPhraseViewModel final
{
public:
    class Factory
    {
    public:
        explicit Factory(const ISheetDataProvider<CharacterSheetData>& characters) : _characters{characters} {}

        /// A speaker that the table lacks gets neither name nor figure.
        std::shared_ptr<ChatPhraseViewModel> Create(const PhraseData& phraseData) const;

    private:
        const ISheetDataProvider<CharacterSheetData>& _characters;
    };

    /// Pops the bubble up. However it ends, the bubble has its full size afterwards.
    Task<> PlayAppear(CancellationToken token);

    void Hide() { _hidden.OnNext(); }
    Observable<> Hidden() const { return _hidden.AsObservable(); }

    ReactiveProperty<Vasker::Engine::Color> Color;
    ReactiveProperty<std::string> CharacterNameText;
    ReactiveProperty<std::string> PhraseText;
    ReactiveProperty<std::optional<Lobby::CharacterModel>> CharacterModel;

    /// The speaker stands on the right.
    ReactiveProperty<bool> IsFlipped;
    ReactiveProperty<Vector3> BubbleContainerScale{Vector3{1}};

private:
    Subject<> _hidden;
};
}
