#pragma once

#include "engine/async/Task.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// A control that can be held back for a while. Its tasks must not outlive it.
class IDelayedUI : public IDisposable
{
public:
    /// Holds it back at once, in place of any earlier delay.
    virtual Task<> ShowAfterAsync(Seconds delay) = 0;
};

/// A group of fields: "UIComponent", and the "loadingView" that is shown while that is held back.
template <class T>
class DelayedUI : public IDelayedUI
{
public:
    /// Ends quietly, and changes nothing, if it is disposed or held back anew during the delay.
    virtual Task<> SetActiveAsync(bool value, Seconds delay) = 0;

    void Dispose() override { Cancellation.Cancel(); }

    void DeclareFields(FieldList& fields) { fields.Add("UIComponent", UIComponent).Add("loadingView", LoadingView); }

    Ref<T> UIComponent;

protected:
    Ref<RectTransform> LoadingView;
    CancellationTokenSource Cancellation;
};

class DelayedUIButton final : public DelayedUI<Button>
{
public:
    Task<> ShowAfterAsync(Seconds delay) override;
    Task<> SetActiveAsync(bool value, Seconds delay) override;

    void DeclareFields(FieldList& fields);

    /// The caption, whose place the loading view takes.
    Ref<Label> ContentText;
};
}
