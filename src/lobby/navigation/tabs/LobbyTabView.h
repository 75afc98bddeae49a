/*
 * Declares a tab's view as an interface over its scene parts, with the component that supplies
 * them. The view makes no decisions: the binder subscribes to the model and sets the parts, and
 * Disposable collects those subscriptions so that they end together.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyTabView
{
public:
    virtual ~ILobbyTabView() = default;

    /// Rises from the height of the OffImage to its own when the tab is turned on.
    virtual Image& OnImage() const = 0;
    virtual Image& OffImage() const = 0;

    /// Rides on whichever of the two is shown.
    virtual Image& Icon() const = 0;
    // The type is qualified because inside the class the name `Button` means this member function.
    virtual Vasker::Engine::Button& Button() const = 0;
    virtual Label& TextName() const = 0;
    virtual RectTransform& AlertPoint() const = 0;
    virtual RectTransform& Rectangle() const = 0;
    virtual CompositeDisposable& Disposable() = 0;
};

class LobbyTabView final : public DisposableBehaviour, public ILobbyTabView
{
public:
    Image& OnImage() const override { return *_onImage; }
    Image& OffImage() const override { return *_offImage; }
    Image& Icon() const override { return *_icon; }
    Vasker::Engine::Button& Button() const override { return *_button; }
    Label& TextName() const override { return *_textName; }
    RectTransform& AlertPoint() const override { return *_alertPoint; }
    // Needs a node that has a rectangle, since the result is dereferenced unchecked.
    RectTransform& Rectangle() const override { return *Transform().Rectangle(); }
    // Without the qualifier the call would find this override again and never return.
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Image> _onImage;
    Ref<Image> _offImage;
    Ref<Image> _icon;
    Ref<Vasker::Engine::Button> _button;
    Ref<Label> _textName;
    Ref<RectTransform> _alertPoint;
};
}
