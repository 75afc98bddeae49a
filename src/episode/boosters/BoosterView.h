/*
 * Offers the parts of a booster's button through an interface, and implements it with a component
 * whose parts are set as fields. The view keeps no booster state: other code writes to its parts
 * and listens to its button. Its disposable collects what has to end with the view.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/animation/ShineEffect.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "episode/Prelude.h"

#include <span>

namespace Vasker::Episode
{
/// A booster's button in the HUD. It goes with the scene.
class IBoosterView
{
public:
    virtual ~IBoosterView() = default;

    // The type is qualified because inside the class Button names this method.
    virtual Vasker::Engine::Button& Button() const = 0;
    virtual Node& AmountHolder() const = 0;
    virtual Label& AmountText() const = 0;
    virtual Image& Icon() const = 0;
    virtual Node& Plus() const = 0;
    virtual Node& FreeMarker() const = 0;
    virtual CompositeDisposable& Disposable() = 0;

    /// A UI rectangle of the button's size.
    virtual Node& HostObject() const = 0;
    virtual std::span<const Ref<ShineEffect>> Effects() const = 0;
};

class BoosterView final : public DisposableBehaviour, public IBoosterView
{
public:
    // The getters for single parts dereference without a check, so those fields must be set before
    // use.
    Vasker::Engine::Button& Button() const override { return *_button; }
    Node& AmountHolder() const override { return *_amountHolder; }
    Label& AmountText() const override { return *_amountText; }
    Image& Icon() const override { return *_icon; }
    Node& Plus() const override { return *_plus; }
    Node& FreeMarker() const override { return *_freeMarker; }
    // The qualified name reaches the base class's method; without it the call would recurse.
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }
    Node& HostObject() const override { return DisposableBehaviour::HostObject(); }
    std::span<const Ref<ShineEffect>> Effects() const override { return _effects; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Vasker::Engine::Button> _button;
    Ref<Node> _amountHolder;
    Ref<Label> _amountText;
    Ref<Image> _icon;
    Ref<Node> _plus;
    Ref<Node> _freeMarker;
    std::vector<Ref<ShineEffect>> _effects;
};
}
