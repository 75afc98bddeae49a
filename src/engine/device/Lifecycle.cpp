/*
 * Compares the device's focus and quit request with what was last announced, in two phases of the
 * frame loop, and tells subscribers of a change. Losing the focus or quitting then flushes, while
 * regaining the focus does not. A quit is announced once, whether the game or the device asked for
 * it.
 */
#include "engine/device/Lifecycle.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace Vasker::Engine
{
namespace
{
template <class T>
Observable<T> WithFailuresLogged(Observable<T> source)
{
    // Wraps each handler rather than the source, so that an exception ends in the log before it
    // reaches the subject's OnNext.
    return Observable<T>{[source](typename Observable<T>::Handler handler) {
        return source.Subscribe([handler](const T& value) { LogFailureOf([&] { handler(value); }); });
    }};
}
}

Lifecycle::Lifecycle(FrameLoop& frames, IDevice& device) : _device{device}
{
    frames.On(FramePhase::Input, [this] { NoticeFocus(); }).AddTo(_scope);
    frames.On(FramePhase::BetweenFrames, [this] { NoticeQuit(); }).AddTo(_scope);
}

Observable<bool> Lifecycle::FocusChanged() const
{
    return WithFailuresLogged(_focusChanged.AsObservable());
}

Observable<> Lifecycle::Quitting() const
{
    return WithFailuresLogged(_quitting.AsObservable());
}

Observable<> Lifecycle::AboutToFlush() const
{
    return WithFailuresLogged(_aboutToFlush.AsObservable());
}

void Lifecycle::NoticeFocus()
{
    if (_device.HasFocus() == _hasFocus)
        return;
    _hasFocus = !_hasFocus;
    _focusChanged.OnNext(_hasFocus);
    if (!_hasFocus)
        Flush();
}

void Lifecycle::NoticeQuit()
{
    if (_isQuitRequested || !(_wantsToQuit || _device.IsQuitRequested()))
        return;
    _isQuitRequested = true;
    _quitting.OnNext();
    Flush();
}

void Lifecycle::Flush()
{
    // Comes first, so that what subscribers write now is still covered by the device's flush.
    _aboutToFlush.OnNext();
    _device.Flush();
}
}
