/*
 * Runs a text field that is edited only at its end: a click takes the focus, each frame's input is
 * applied, and label, placeholder and caret follow. Typing and outside calls both go through
 * SetText, which stores the text, redraws and then notifies. Text is handled as UTF-8 and is
 * counted and cut by code point, not by byte. A reference shared by all fields remembers which one
 * last took the focus, so that a click on another can end that edit first.
 */
#include "engine/ui/TextField.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace Vasker::Engine
{
namespace
{
const Registered<TextField> Registration;

constexpr std::string_view SecretDot = "•";

/// Seconds. The caret shows for the first half of each.
constexpr float BlinkPeriod = 1;

/// There is one keyboard.
Ref<TextField> lastFocused;

bool BeginsCharacter(char byte)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx. In "é", which is C3 A9,
    // C3 & C0 gives C0, a beginning, and A9 & C0 gives 80, a continuation.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControl(std::string_view character)
{
    return static_cast<unsigned char>(character.front()) < ' ' || character.front() == '\x7F';
}

std::ptrdiff_t CountCharacters(std::string_view text)
{
    return std::ranges::count_if(text, BeginsCharacter);
}

/// Removes the first character of `text`, which must have one, and gives it.
std::string_view TakeCharacter(std::string_view& text)
{
    // The search skips the first byte, which would otherwise match at once and give an empty
    // character.
    const std::string_view character{text.begin(), std::find_if(text.begin() + 1, text.end(), BeginsCharacter)};
    text.remove_prefix(character.size());
    return character;
}

void EraseLastCharacter(std::string& text)
{
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsCharacter);
    // base() points one past the byte that was found, so prev steps back onto it. Empty text
    // erases an empty range.
    text.erase(last != text.rend() ? std::prev(last.base()) : text.begin(), text.end());
}

std::string Masked(std::string_view text)
{
    std::string dots;
    for (auto count = CountCharacters(text); count > 0; --count)
        dots += SecretDot;
    return dots;
}

/// Gives `label` as much of the end of `text` as it has room for.
void ShowEndOf(std::string_view text, Label& label)
{
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetText(text);
    // Drops characters from the front until the rest fits. Running out of text ends the loop even
    // if the label has no width.
    while (!text.empty() && label.PreferredWidth() > label.TextArea().Width())
    {
        TakeCharacter(text);
        label.SetText(text);
    }
}
}

void TextField::SetText(std::string text)
{
    if (text == _text)
        return;
    // Copied, not moved, because `text` is still needed for the listeners, and one of them may
    // change _text.
    _text = text;
    _idleTime = 0;
    ShowText();
    _changed.OnNext(text);
}

void TextField::Update()
{
    const Input& input = CurrentEngine().Inputs();
    // Cleared before the focus check, so that a press on an unfocused field is not carried into
    // later frames.
    const bool isPressedHere = std::exchange(_isPressedThisFrame, false);
    if (!_hasFocus)
        return;

    _idleTime += FrameLoop::Current().DeltaTime(TimeKind::Real);
    if (input.Backspaces() > 0 || !input.TypedText().empty())
        ApplyTyping(input.Backspaces(), input.TypedText());
    ShowCaret();

    // Comes after the typing, so that characters of the same frame are in the text that EditEnded
    // gives.
    if (input.EnterWentDown() || (!isPressedHere && std::ranges::any_of(input.Pointers(), &Pointer::WentDown)))
        LoseFocus();
}

void TextField::OnPointerDown(const PointerEventData&)
{
    _isPressedThisFrame = true;
}

void TextField::OnPointerClick(const PointerEventData&)
{
    // The other field must let go first: its LoseFocus turns text input off, which would undo what
    // TakeFocus turns on.
    if (lastFocused && lastFocused.Get() != this)
        lastFocused->LoseFocus();
    // Whoever heard of that may have closed this field's window.
    if (IsRunning())
        TakeFocus();
}

void TextField::DeclareFields(FieldList& fields)
{
    fields.Add("label", _label)
        .Add("placeholder", _placeholder)
        .Add("caret", _caret)
        .Add("secret", _isSecret)
        .Add("maxLength", _maxLength);
}

void TextField::TakeFocus()
{
    lastFocused = this;
    _hasFocus = true;
    _idleTime = 0;
    CurrentEngine().Inputs().SetTextInput(true);
}

void TextField::LoseFocus()
{
    // A second call does nothing, so an edit ends once even if a listener disables the field.
    if (!std::exchange(_hasFocus, false))
        return;
    CurrentEngine().Inputs().SetTextInput(false);
    ShowCaret();
    // A copy, because a listener may set the text.
    _editEnded.OnNext(std::string{_text});
}

void TextField::ApplyTyping(int backspaces, std::string_view typed)
{
    std::string text = _text;
    // Backspaces go first: "ab" with one backspace and a typed "c" becomes "ac".
    for (; backspaces > 0; --backspaces)
        EraseLastCharacter(text);

    while (!typed.empty() && CountCharacters(text) < _maxLength)
    {
        const std::string_view character = TakeCharacter(typed);
        if (!IsControl(character))
            text += _filter ? _filter(text, character) : character;
    }
    SetText(std::move(text));
}

void TextField::ShowText()
{
    if (_label)
        ShowEndOf(_isSecret ? Masked(_text) : _text, *_label);
    if (_placeholder)
        _placeholder->SetEnabled(_text.empty());
    ShowCaret();
}

void TextField::ShowCaret()
{
    if (!_caret)
        return;
    // After 2.3 idle seconds the remainder is 0.3, below 0.5, so the caret shows; after 2.7 it is
    // hidden.
    _caret->SetEnabled(_hasFocus && std::fmod(_idleTime, BlinkPeriod) < BlinkPeriod / 2);
    if (_hasFocus && _label)
        _caret->Transform().SetPosition(_label->Transform().TransformPoint(_label->EndOfText()));
}
}
