#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Observable.h"

#include <span>
#include <string>
#include <string_view>

namespace Vasker::Engine
{
class Node;
class Sprite;
}

// What view-models are bound to.
namespace Vasker::Core
{
class IViewBase
{
public:
    virtual ~IViewBase() = default;

    /// The scope of its bindings. It ends when the view is destroyed, also one that was never shown.
    virtual CompositeDisposable& Disposable() = 0;
    virtual void SetActive(bool isActive) = 0;
};

class ITextView : public virtual IViewBase
{
public:
    virtual void SetText(std::string_view text, bool isLocalized = false,
                         std::span<const std::string> localizationArgs = {}) = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual const std::string& CurrentText() const = 0;
    virtual Color CurrentColor() const = 0;
};

class IButtonView : public virtual IViewBase
{
public:
    virtual Observable<> OnClickExecute() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual void SetButtonActive(bool isActive) = 0;
    virtual void SetButtonSprite(Ref<Vasker::Engine::Sprite> sprite) = 0;
    virtual Ref<Vasker::Engine::Sprite> Sprite() const = 0;
};

class ITextButtonView : public ITextView, public IButtonView
{
};

/// A text button, or a larger view that has one.
class ITextButtonViewOwner
{
public:
    virtual ~ITextButtonViewOwner() = default;

    virtual ITextButtonView& View() = 0;
    virtual Node& Transform() const = 0;
};

/// A component beside a text button that shows whether it can be pressed.
class IButtonInteractableBehavior
{
public:
    virtual ~IButtonInteractableBehavior() = default;

    virtual void SetInteractableDisplay(bool isInteractable, ITextButtonView& textButtonView) = 0;
};
}
