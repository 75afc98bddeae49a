/*
 * Merges save requests into _pending, which the throttle, the flush, the end-of-frame check and
 * Dispose all empty through WritePending. Whichever comes first takes the batch, and the others
 * then find nothing to write.
 */
#include "data/saving/SaveTriggerProvider.h"

#include "engine/async/FrameLoop.h"

namespace Vasker::Data
{
SaveTriggerProvider::SaveTriggerProvider(IDataContainersProvider& root, const Vasker::Engine::Engine& engine)
    : _root{root}, _frames{engine.Frames()}
{
    _requested.AsObservable().ThrottleFrame(1).Subscribe([this] { WritePending(); }).AddTo(_scope);
    engine.AboutToFlush().Subscribe([this] { WritePending(); }).AddTo(_scope);
    _frames
        .On(FramePhase::EndOfFrame,
            [this] {
                if (_askedSince && _frames.Time(TimeKind::Real) - *_askedSince >= LongestWait)
                    WritePending();
            })
        .AddTo(_scope);
}

void SaveTriggerProvider::Dispose()
{
    _scope.Dispose();
    WritePending();
}

void SaveTriggerProvider::Request(SavingOptions options)
{
    if (!_askedSince)
        _askedSince = _frames.Time(TimeKind::Real);
    AddToPending(options);
    _requested.OnNext();
}

void SaveTriggerProvider::AddToPending(SavingOptions options)
{
    // A local request never cancels an earlier cloud one: pending true and a new false give true.
    _pending = {.WithCloud = options.WithCloud || (_pending && _pending->WithCloud)};
}

void SaveTriggerProvider::WritePending()
{
    // Taken out before the write, so a request made while OnDataChange runs goes into a new batch.
    const std::optional<SavingOptions> batch = std::exchange(_pending, std::nullopt);
    _askedSince.reset();
    if (!batch)
        return;

    try
    {
        _root.OnDataChange();
    }
    catch (...)
    {
        // Merged and not assigned, since such a request may already be pending.
        AddToPending(*batch);
        throw;
    }

    _onSaveRequested.OnNext();
    if (batch->WithCloud)
        _onSaveCloudRequested.OnNext();
}
}
