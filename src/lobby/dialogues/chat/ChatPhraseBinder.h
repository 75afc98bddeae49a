/*
 * Offers one operation, which ties a bubble's view to its view-model, and keeps the figure
 * handling private. The subscriptions made by Bind hold a pointer to the binder and a reference to
 * the view, so the binder and its pool must outlive them.
 */
#pragma once

#include "lobby/characters/Character2DViewsPoolManager.h"
#include "lobby/dialogues/chat/ChatPhraseView.h"
#include "lobby/dialogues/chat/ChatPhraseViewModel.h"

namespace Vasker::Lobby
{
class IChatPhraseBinder
{
public:
    virtual ~IChatPhraseBinder() = default;

    /// In place of any earlier binding. The view keeps the view-model.
    virtual void Bind(ChatPhraseView& view, const std::shared_ptr<ChatPhraseViewModel>& viewModel) const = 0;
};

class ChatPhraseBinder final : public IChatPhraseBinder
{
public:
    explicit ChatPhraseBinder(ICharacter2DViewsPoolManager& characters) : _characters{characters} {}

    void Bind(ChatPhraseView& view, const std::shared_ptr<ChatPhraseViewModel>& viewModel) const override;

private:
    void ShowCharacter(ChatPhraseView& view, const std::optional<CharacterModel>& model) const;
    void ReturnCharacter(ChatPhraseView& view) const;

    ICharacter2DViewsPoolManager& _characters;
};
}
