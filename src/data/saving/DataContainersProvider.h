#pragma once

#include "data/saving/IDataContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveList.h"

namespace Vasker::Data
{
class IDataSerializationService;

using DataContainerList = ReactiveList<std::shared_ptr<IDataContainer>>;

/// The root of the saved document.
class IDataContainersProvider : public IDisposable
{
public:
    /// In the order they are written. None is null.
    virtual const DataContainerList& Containers() const = 0;

    /// The first of that class. A missing one is appended, without a model and with a warning.
    virtual std::shared_ptr<IDataContainer> Resolve(const DataContainerClass& type) = 0;

    template <std::derived_from<IDataContainer> T>
    std::shared_ptr<T> Resolve()
    {
        return std::static_pointer_cast<T>(Resolve(T::Class()));
    }

    /// Writes the whole document now. Features ask ISaveTriggerProvider instead.
    virtual void OnDataChange() = 0;
};

class DataContainersProvider final : public IDataContainersProvider
{
public:
    /// The store must outlive it. Without one it can't be written.
    explicit DataContainersProvider(IDataSerializationService* store = nullptr) : _store{store} {}

    using IDataContainersProvider::Resolve;
    const DataContainerList& Containers() const override { return *_containers; }
    std::shared_ptr<IDataContainer> Resolve(const DataContainerClass& type) override;
    void OnDataChange() override;
    void Dispose() override { _containers->Dispose(); }

    /// The first with that key, or null.
    std::shared_ptr<IDataContainer> Find(std::string_view key) const;

    /// Ignores null.
    void AddContainer(std::shared_ptr<IDataContainer> container);

    /// Replaces its list by a new one with the containers of `from`, which it disposes.
    void Clone(IDataContainersProvider& from);

private:
    IDataSerializationService* _store;
    std::unique_ptr<DataContainerList> _containers = std::make_unique<DataContainerList>();
};
}
