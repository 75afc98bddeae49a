#pragma once

#include "core/views/ActionButton.h"
#include "core/views/ViewInterfaces.h"
#include "engine/text/Label.h"

namespace Vasker::Core
{
/// The button with a caption that every feature uses.
///
///     <Node name="Next" size="420 160">
///       <Image sprite="button_green" sliced="true"/>
///       <Button/>
///       <TextButtonView textContent="Caption"/>
///       <Node name="Caption"><Label text="Next"/></Node>
///     </Node>
class TextButtonView : public ActionButton, public ITextButtonView, public ITextButtonViewOwner
{
public:
    const Ref<Label>& Text() const { return _textContent; }

    CompositeDisposable& Disposable() override { return Lifetime(); }
    void SetActive(bool isActive) override { HostObject().SetActive(isActive); }

    /// Shows `text` as it is.
    void SetText(std::string_view text, bool isLocalized = false,
                 std::span<const std::string> localizationArgs = {}) override;
    void SetTextColor(Color color) override { _textContent->SetColor(color); }
    const std::string& CurrentText() const override { return _textContent->Text(); }
    Color CurrentColor() const override { return _textContent->CurrentColor(); }

    /// After the click's message on the broker.
    Observable<> OnClickExecute() const override { return _onClick.AsObservable(); }
    void SetInteractable(bool isInteractable) override;
    void SetButtonActive(bool isActive) override;
    void SetButtonSprite(Ref<Vasker::Engine::Sprite> sprite) override;
    Ref<Vasker::Engine::Sprite> Sprite() const override;

    ITextButtonView& View() override { return *this; }
    Node& Transform() const override { return HostObject(); }

protected:
    void DeclareFields(FieldList& fields) override;
    void Execute() override { _onClick.OnNext(); }

private:
    /// A template may note the button's enabled look here. Nothing applies it.
    struct EnabledSettings
    {
        void DeclareFields(FieldList& fields);

        Color TextColor;
        Ref<Vasker::Engine::Sprite> Sprite;
        std::string Text;
    };

    Ref<Label> _textContent;
    EnabledSettings _enabledSettings;
    Subject<> _onClick;
};
}
