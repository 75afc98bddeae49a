#pragma once

#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
class FrameLoop;
class IDevice;

/// Tells the game when the player leaves, comes back and quits, and then has the device store what the game wrote.
///
/// A subscriber's failure is logged and does not keep the others, who may have something to save, from hearing.
class Lifecycle
{
public:
    Lifecycle(FrameLoop& frames, IDevice& device);

    /// The game starts with the focus. Changes come at the start of a frame.
    Observable<bool> FocusChanged() const;
    Observable<> Quitting() const;
    Observable<> AboutToFlush() const;
    /// By the game itself.
    void RequestQuit() { _wantsToQuit = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

private:
    void NoticeFocus();
    void NoticeQuit();
    void Flush();

    IDevice& _device;
    bool _hasFocus = true;
    bool _wantsToQuit = false;
    bool _isQuitRequested = false;
    Subject<bool> _focusChanged;
    Subject<> _quitting;
    Subject<> _aboutToFlush;
    CompositeDisposable _scope;
};
}
