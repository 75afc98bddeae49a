/*
 * Exposes a paged row of panels as an interface over a scene component. The parts are scene
 * references, and subscriptions can be tied to the view through its disposable.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// A row of panels that is paged through, with a caption for the one in view.
class IScrollSnapView
{
public:
    virtual ~IScrollSnapView() = default;

    virtual RectTransform& PanelsContentRoot() const = 0;
    // The type is written in full because the method has the same name and hides the class in this
    // scope.
    virtual Vasker::Engine::ScrollSnap& ScrollSnap() const = 0;
    virtual Label& SelectedPanelText() const = 0;
    virtual CompositeDisposable& Disposable() = 0;
};

class CollectionScrollSnapView final : public DisposableBehaviour, public IScrollSnapView
{
public:
    RectTransform& PanelsContentRoot() const override { return *_panelsContentRoot; }
    Vasker::Engine::ScrollSnap& ScrollSnap() const override { return *_scrollSnap; }
    Label& SelectedPanelText() const override { return *_selectedPanelText; }
    // Names the base class on purpose: the bare call would reach this override again and recurse
    // without end.
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<RectTransform> _panelsContentRoot;
    Ref<Vasker::Engine::ScrollSnap> _scrollSnap;
    Ref<Label> _selectedPanelText;
};
}
