#pragma once

#include "windows/bases/Window.h"

#include <optional>

namespace Vasker::Windows
{
/// How a tutorial follows a window that it opens. Any callback may be empty.
template <class TWindow>
struct TutorialPayloadForWindow
{
    Action OnWindowBeginOpening;
    std::function<void(TWindow&)> OnWindowFinishedOpening;
    Action OnWindowBeginClosing;
    bool DisableCloseFromUser = false;
};

/// A payload that may carry one.
template <class TWindow>
class ITutorialPayloadForWindow
{
public:
    virtual ~ITutorialPayloadForWindow() = default;

    virtual std::optional<TutorialPayloadForWindow<TWindow>> GetPayload() const = 0;
};

/// Base of a window that a tutorial can follow. TWindow is the subclass itself.
template <class T, class TWindow>
    requires std::derived_from<T, ITutorialPayloadForWindow<TWindow>>
class PayloadedWindowWithTutorial : public PayloadWindow<T>
{
public:
    void Open(const T& payload, Action onComplete) override
    {
        _tutorialPayloadFor = payload.GetPayload().value_or(TutorialPayloadForWindow<TWindow>{});
        PayloadWindow<T>::Open(payload, [this, onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
            if (_tutorialPayloadFor.OnWindowFinishedOpening)
                _tutorialPayloadFor.OnWindowFinishedOpening(static_cast<TWindow&>(*this));
        });
        if (_tutorialPayloadFor.OnWindowBeginOpening)
            _tutorialPayloadFor.OnWindowBeginOpening();
        if (_tutorialPayloadFor.DisableCloseFromUser)
            this->DisableCloseFromUser();
    }

protected:
    void OnBeginClosing() override
    {
        if (_tutorialPayloadFor.OnWindowBeginClosing)
            _tutorialPayloadFor.OnWindowBeginClosing();
    }

private:
    TutorialPayloadForWindow<TWindow> _tutorialPayloadFor;
};
}
