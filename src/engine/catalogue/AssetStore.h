#pragma once

#include "engine/catalogue/PageStore.h"

namespace Vasker::Engine
{
/// Makes the assets of the index, each once for all who hold it at the same time.
class AssetStore
{
public:
    struct Resident;
    using Loading = SharedLoad<Resident>;

    /// An asset, and its hold on what it needs.
    struct Resident
    {
        std::vector<std::shared_ptr<Loading>> Dependencies;
        /// Asked for with it, so that they come while it waits for its pictures.
        std::vector<std::shared_ptr<Loading>> Leads;
        std::shared_ptr<PageStore::Loading> Page;
        std::unique_ptr<Asset> Made;
        /// Without the page.
        std::size_t Bytes = 0;
    };

    AssetStore(const CatalogueIndex& index, BundleStore& bundles, PageStore& pages, Workers& workers);

    /// In the order of `entries`. The atlas pages that they newly need are loaded together.
    std::vector<std::shared_ptr<Loading>> Load(const std::vector<std::size_t>& entries);

    /// The remote bundles that hold these assets and all that they need.
    BundleStore::Bundles RemoteBundlesOf(std::vector<std::size_t> entries) const;

    std::size_t ResidentBytes() const;

private:
    std::shared_ptr<Loading> Load(std::size_t entry);

    /// The entries and all that they need, each once.
    std::vector<std::size_t> WithDependencies(std::vector<std::size_t> entries) const;

    Task<Resident> MakeSprite(const AssetRecord& record);
    Task<Resident> MakeFromMember(const AssetRecord& record);

    const CatalogueIndex& _index;
    BundleStore& _bundles;
    PageStore& _pages;
    Workers& _workers;
    std::vector<std::weak_ptr<Loading>> _assets;
};
}
