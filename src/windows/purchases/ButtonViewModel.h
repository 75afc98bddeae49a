/*
 * Keeps the state of one button as reactive properties and its clicks as a stream. Views and other
 * watchers read through the read-only accessors, and changes go through the setters.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Sprite.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class ButtonViewModel
{
public:
    ReadOnlyReactiveProperty<bool> IsActive() const { return _isActive; }
    ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable; }
    ReadOnlyReactiveProperty<Ref<Sprite>> ButtonSprite() const { return _buttonSprite; }
    Observable<> OnClickExecute() const { return _clicked.AsObservable(); }

    /* Passes the click on whatever IsInteractable says; PurchaseViewModel checks the price again
       before it buys. */
    void OnClick() { _clicked.OnNext(); }
    void SetButtonActive(bool isActive) { _isActive.Set(isActive); }
    void SetInteractable(bool isInteractable) { _isInteractable.Set(isInteractable); }
    void SetButtonSprite(Ref<Sprite> sprite) { _buttonSprite.Set(std::move(sprite)); }

    /* Puts back the state only. Those who listen for clicks stay subscribed. */
    void Reset()
    {
        SetButtonActive(false);
        SetInteractable(true);
        SetButtonSprite(nullptr);
    }

private:
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<bool> _isInteractable{true};
    ReactiveProperty<Ref<Sprite>> _buttonSprite;
    Subject<> _clicked;
};
}
