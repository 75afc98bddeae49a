#pragma once

#include "engine/ui/Button.h"
#include "windows/waiting/WaitingScreenConfiguration.h"

namespace Vasker::Windows
{
/// Covers everything until it is closed, by code, by its timeout or by its button.
class WaitingScreen final : public Component
{
public:
    void Construct(const WaitingScreenConfiguration& configuration);
    void Close();

    /// Runs the callback, if there is one, and closes even when that fails.
    void OnCloseClick(std::function<void()> onUserClosed);

    Observable<> Destroyed() const { return _destroyed.AsObservable(); }

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowCloseButton(const std::function<void()>& onUserClosed);

    Ref<Button> _closeButton;
    Subject<> _destroyed;
    CompositeDisposable _routines;
};
}
