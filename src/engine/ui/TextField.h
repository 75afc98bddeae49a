#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Vasker::Engine
{
class Graphic;
class Label;

/// One line that the player types at the end of, after tapping a graphic on or under its node.
///
/// | label       | shows the text, or its end when it is too long                                        |
/// | placeholder | a graphic that shows while there is no text                                           |
/// | caret       | a graphic that blinks at the end of the text while the field has the focus            |
/// | secret      | shows a dot for each character                                                        |
/// | maxLength   | in characters; it limits typing only                                                  |
class TextField final : public Component, public IUpdatable, public IPointerDownHandler, public IPointerClickHandler
{
public:
    /// Given the text so far and one typed character, says what to add: the same, something else or nothing.
    using CharacterFilter = std::function<std::string(std::string_view text, std::string_view character)>;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetCharacterFilter(CharacterFilter filter) { _filter = std::move(filter); }

    /// From a tap until enter, a press elsewhere, or the field's stopping. One field has it at a time.
    bool HasFocus() const { return _hasFocus; }

    /// The new text, whether it was typed or set.
    Observable<std::string> Changed() const { return _changed.AsObservable(); }

    /// The text, each time the field loses the focus.
    Observable<std::string> EditEnded() const { return _editEnded.AsObservable(); }

    void Update() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { ShowText(); }
    void OnDisable() override { LoseFocus(); }
    void OnRectChanged() override { ShowText(); }

    void TakeFocus();
    void LoseFocus();
    void ApplyTyping(int backspaces, std::string_view typed);
    void ShowText();
    void ShowCaret();

    Ref<Label> _label;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _caret;
    bool _isSecret = false;
    int _maxLength = 64;

    /// No field, so that inspection cannot give a secret away.
    std::string _text;
    CharacterFilter _filter;
    bool _hasFocus = false;
    bool _isPressedThisFrame = false;

    /// Real seconds since the last tap or change.
    float _idleTime = 0;
    Subject<std::string> _changed;
    Subject<std::string> _editEnded;
};
}
