#pragma once

#include "data/saving/DataContainersProvider.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "engine/Engine.h"
#include "engine/base/Seconds.h"

namespace Vasker::Data
{
class ISaveTriggerObserver
{
public:
    virtual ~ISaveTriggerObserver() = default;

    /// After each batch is written.
    virtual Observable<> OnSaveRequested() const = 0;

    /// After that, unless all the batch's requests were local ones.
    virtual Observable<> OnSaveCloudRequested() const = 0;
};

/// Writes a batch once a frame has passed without a request, or at the end of the frame in which it has waited for
/// LongestWait, and at once when the player leaves or the services go. A batch whose write fails stays pending until
/// the next of those moments.
class SaveTriggerProvider final : public ISaveTriggerProvider, public ISaveTriggerObserver, public IDisposable
{
public:
    /// Of real time. Requests in every frame, as of a camera that keeps moving, still leave the save at most this old.
    static constexpr Seconds LongestWait{0.5};

    SaveTriggerProvider(IDataContainersProvider& root, const Vasker::Engine::Engine& engine);

    void RequestSave() override { Request({.WithCloud = true}); }
    void RequestSaveLocal() override { Request({.WithCloud = false}); }
    Observable<> OnSaveRequested() const override { return _onSaveRequested.AsObservable(); }
    Observable<> OnSaveCloudRequested() const override { return _onSaveCloudRequested.AsObservable(); }
    void Dispose() override;

private:
    struct SavingOptions
    {
        bool WithCloud;
    };

    void Request(SavingOptions options);
    void AddToPending(SavingOptions options);
    void WritePending();

    IDataContainersProvider& _root;
    FrameLoop& _frames;

    /// The requests since the last write, as one.
    std::optional<SavingOptions> _pending;
    /// The real time of the first request since the last write was tried. A batch whose write failed waits for a new
    /// request before it counts again.
    std::optional<Seconds> _askedSince;
    Subject<> _requested;
    Subject<> _onSaveRequested;
    Subject<> _onSaveCloudRequested;
    CompositeDisposable _scope;
};
}
