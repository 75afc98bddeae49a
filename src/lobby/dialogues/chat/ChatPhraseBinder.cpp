/*
 * Keeps a bubble's view in step with its view-model. Bind subscribes to the properties and to the
 * hide signal, and stores the subscriptions in the view's own scope, so clearing that scope
 * unbinds it. Speaker figures come from a pool and go back to it when the speaker changes or the
 * bubble is hidden.
 */
#include "lobby/dialogues/chat/ChatPhraseBinder.h"

#include "core/extensions/SpriteRenderersExtensions.h"
#include "engine/base/EnumNames.h"

namespace Vasker::Lobby
{
namespace
{
void Colorize(ChatPhraseView& view, Color color)
{
    for (const Ref<Image>& image : view.ColorizedImages)
        image->SetColor(color);
}

void ShowName(ChatPhraseView& view, const std::string& name)
{
    view.CharacterNameText->SetText(name);
    view.NamePlate->SetActive(!name.empty());
}

/// The words are mirrored once more, so that they read as ever.
void Flip(ChatPhraseView& view, bool isFlipped)
{
    // With isFlipped the view has x scale -1 and a label under it -1 again, so its text ends at -1
    // * -1 = 1.
    for (Node* node : {&view.Transform(), &view.PhraseText->Transform(), &view.CharacterNameText->Transform()})
        node->SetLocalScale({isFlipped ? -1 : 1, 1, 1});
}

// Emotion::Happy sets the trigger "Happy". Without an animator, or with one that lacks the
// parameter, nothing is triggered.
void Express(Character2DView& character, Emotion emotion)
{
    if (character.Animator && character.Animator->HasParameter(NameOf(emotion)))
        character.Animator->SetTrigger(NameOf(emotion));
}
}

void ChatPhraseBinder::Bind(ChatPhraseView& view, const std::shared_ptr<ChatPhraseViewModel>& viewModel) const
{
    CompositeDisposable& scope = view.Disposable();
    // Drops an earlier binding's subscriptions, which would otherwise go on writing to this view.
    // A rented figure stays for ShowCharacter to keep or exchange.
    scope.Clear();
    // Added first, so that the view-model outlasts whatever else the scope holds.
    Subscription::OnDispose([viewModel] {}).AddTo(scope);

    viewModel->Color.Subscribe([&view](Color color) { Colorize(view, color); }).AddTo(scope);
    viewModel->CharacterNameText.Subscribe([&view](const std::string& name) { ShowName(view, name); }).AddTo(scope);
    viewModel->PhraseText.Subscribe([&view](const std::string& text) { view.PhraseText->SetText(text); }).AddTo(scope);
    viewModel->CharacterModel.Subscribe([this, &view](const auto& model) { ShowCharacter(view, model); }).AddTo(scope);
    viewModel->Hidden()
        .Subscribe([this, &view] {
            ReturnCharacter(view);
            view.HostObject().SetActive(false);
        })
        .AddTo(scope);
    viewModel->IsFlipped.Subscribe([&view](bool isFlipped) { Flip(view, isFlipped); }).AddTo(scope);
    viewModel->BubbleContainerScale
        .Subscribe([&view](Vector3 scale) { view.BubbleContainer->Transform().SetLocalScale(scale); })
        .AddTo(scope);
}

// Compares the CharacterData and leaves out the emotion: the same speaker turning from Happy to
// Sad keeps the figure and just gets a new trigger. Another speaker's figure is returned before
// the new one is rented.
void ChatPhraseBinder::ShowCharacter(ChatPhraseView& view, const std::optional<CharacterModel>& model) const
{
    Ref<Character2DView>& character = view.InstantiatedCharacter;
    if (character && (!model || character->CharacterData != model->CharacterData))
        ReturnCharacter(view);
    if (!character && model)
        character = _characters.Rent(model->CharacterData, *view.Character2DSpawnPoint);

    view.Portrait->SetActive(static_cast<bool>(character));
    if (!character)
        return;
    Express(*character, model->Emotion);
    SetAllSpriteRenderersChildrenMaskInteraction(character->HostObject(), SpriteMaskInteraction::VisibleInsideMask);
}

void ChatPhraseBinder::ReturnCharacter(ChatPhraseView& view) const
{
    // The field is emptied in the same step, so ShowCharacter sees that it has to rent.
    _characters.Return(std::exchange(view.InstantiatedCharacter, nullptr));
}
}
