#pragma once

#include "windows/bases/BaseWindow.h"

namespace Vasker::Windows
{
/// Base of the windows that are opened without data.
class Window : public BaseWindow
{
public:
    void Open(Action onComplete)
    {
        OnOpening();
        PlayOpening(std::move(onComplete));
    }

protected:
    /// Before the open animation.
    virtual void OnOpening() {}
};

/// Base of the windows that are opened with a T.
template <class T>
class PayloadWindow : public BaseWindow
{
public:
    using Payload = T;

    virtual void Open(const T& payload, Action onComplete)
    {
        OnOpening(payload);
        PlayOpening(std::move(onComplete));
    }

protected:
    /// Before the open animation. The payload does not outlast the call.
    virtual void OnOpening(const T&) {}

    /// Comes from OnBeforeClose, so an override of that calls it too.
    virtual void OnBeginClosing() {}
    void OnBeforeClose() override { OnBeginClosing(); }
};
}
