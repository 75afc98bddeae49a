/*
 * Holds a button back behind its loading view and swaps the two after a delay. Each hold has its
 * own cancellation source, which lets a newer hold override an older one.
 */
#include "windows/modal/DelayedUI.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"

namespace Vasker::Windows
{
Task<> DelayedUIButton::ShowAfterAsync(Seconds delay)
{
    // The new source is in place before the old one is cancelled, so whatever runs on that
    // cancellation already finds the new one.
    std::exchange(Cancellation, {}).Cancel();
    co_await SetActiveAsync(false, 0s);
    co_await SetActiveAsync(true, delay);
}

Task<> DelayedUIButton::SetActiveAsync(bool value, Seconds delay)
{
    if (delay > 0s)
    {
        // Taken before the wait, because ShowAfterAsync may replace the source meanwhile, and a
        // token read afterwards would belong to the newer hold.
        const CancellationToken token = Cancellation.Token();
        co_await SuppressCancellation(Delay(delay, token));
        if (token.IsCancellationRequested())
            co_return;
    }

    Log::Info("[Set Active {}", value ? "True" : "False");
    LoadingView->HostObject().SetActive(!value);
    ContentText->HostObject().SetActive(value);
    UIComponent->SetInteractable(value);
}

void DelayedUIButton::DeclareFields(FieldList& fields)
{
    DelayedUI::DeclareFields(fields);
    fields.Add("ContentText", ContentText);
}
}
