/*
 * Gives the goals code a slot's parts through an interface and turns pointer clicks into an
 * observable. It knows nothing of goals or counts; whoever binds it puts its subscriptions into
 * Disposable.
 */
#pragma once

#include "core/views/DisposableBehaviour.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/Subject.h"
#include "episode/goals/IGoalProvider.h"

namespace Vasker::Episode
{
class GoalViewItem final : public DisposableBehaviour, public IGoalViewItem, public IPointerClickHandler
{
public:
    Ref<RectTransform> BGRectTransform() const override { return _background; }
    Ref<Image> Icon() const override { return _icon; }
    Ref<Image> CompletionMarker() const override { return _completionMarker; }
    Ref<Label> ProgressText() const override { return _progressText; }
    Observable<> Clicked() const override { return _clicked.AsObservable(); }
    /* Both bases have this name. Without the qualifier the call would go to itself without end. */
    CompositeDisposable& Disposable() override { return DisposableBehaviour::Disposable(); }

private:
    void DeclareFields(FieldList& fields) override;
    void OnPointerClick(const PointerEventData&) override { _clicked.OnNext(); }

    Ref<RectTransform> _background;
    Ref<Image> _icon;
    Ref<Image> _completionMarker;
    /* May be null, for a slot that shows no count. */
    Ref<Label> _progressText;
    Subject<> _clicked;
};
}
