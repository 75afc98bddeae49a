/*
 * Keeps the ordered containers of a saved document, finds them by key and hands the whole set to
 * the store for writing. Keys may repeat, and the first container with a key is the one in use.
 */
#include "data/saving/DataContainersProvider.h"

#include "data/saving/DataSerializationService.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Vasker::Data
{
std::shared_ptr<IDataContainer> DataContainersProvider::Resolve(const DataContainerClass& type)
{
    if (const auto existing = Find(type.Key))
        return existing;

    const auto created = type.Create();
    AddContainer(created);
    Log::Warning("[ACTIVATED] {}; Because container was not found", type.Key);
    return created;
}

void DataContainersProvider::OnDataChange()
{
    // A root read by DataContainersConverter has no store. Clone takes over its containers but
    // keeps this object's own store.
    if (!_store)
        throw std::logic_error{"This set of containers has no store to be written to"};
    _store->Serialize(*this, {});
}

std::shared_ptr<IDataContainer> DataContainersProvider::Find(std::string_view key) const
{
    const auto& containers = _containers->Items();
    // Dereferences each entry, which relies on AddContainer refusing null.
    const auto found = std::ranges::find(containers, key, &IDataContainer::UniqKey);
    return found != containers.end() ? *found : nullptr;
}

void DataContainersProvider::AddContainer(std::shared_ptr<IDataContainer> container)
{
    if (container)
        _containers->Add(std::move(container));
}

void DataContainersProvider::Clone(IDataContainersProvider& from)
{
    // Filled before `from` is disposed, as that may dispose the list being read. The containers
    // themselves are shared, not copied.
    auto containers = std::make_unique<DataContainerList>();
    for (const auto& container : from.Containers().Items())
        containers->Add(container);
    from.Dispose();
    // Destroys the old list, so a reference taken from Containers() earlier is no longer valid.
    _containers = std::move(containers);
    Log::Info("[IDataContainerProvider] Cloned");
}
}
