#pragma once

#include "data/saving/DataContainersProvider.h"
#include "data/saving/ISaveTriggerProvider.h"
#include "engine/Engine.h"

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

/// Writes a batch once a frame has passed without a request, and at once when the player leaves or the services go.
/// A batch whose write fails stays pending until the next of those moments.
class SaveTriggerProvider final : public ISaveTriggerProvider, public ISaveTriggerObserver, public IDisposable
{
public:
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

    /// The requests since the last write, as one.
    std::optional<SavingOptions> _pending;
    Subject<> _requested;
    Subject<> _onSaveRequested;
    Subject<> _onSaveCloudRequested;
    CompositeDisposable _scope;
};
}
