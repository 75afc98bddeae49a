#pragma once

#include "engine/catalogue/BundleStore.h"

namespace Vasker::Engine
{
/// Makes the assets of the index, each once for all who hold it at the same time.
class AssetStore
{
public:
    struct Resident;
    using Loading = SharedLoad<Resident>;
    using PageLoading = SharedLoad<std::shared_ptr<Texture>>;

    /// An asset, and its hold on what it needs.
    struct Resident
    {
        std::vector<std::shared_ptr<Loading>> Dependencies;
        std::shared_ptr<PageLoading> Page;
        std::unique_ptr<Asset> Made;
        /// Without the page.
        std::size_t Bytes = 0;
    };

    AssetStore(const CatalogueIndex& index, BundleStore& bundles, Workers& workers);

    std::shared_ptr<Loading> Load(std::size_t entry);

    /// The remote bundles that hold these assets and all that they need.
    BundleStore::Bundles RemoteBundlesOf(std::vector<std::size_t> entries) const;

    std::size_t ResidentBytes() const;

private:
    Task<Resident> MakeSprite(const AssetRecord& record);
    Task<Resident> MakeFromMember(const AssetRecord& record);
    Task<std::shared_ptr<Texture>> MakePage(const PageRecord& record);

    /// Unpacks a member and hands its bytes to `decode`, both off the frame thread.
    template <class Decode>
    auto Read(const MemberRecord& member, Decode decode)
        -> Task<std::invoke_result_t<Decode, std::vector<std::uint8_t>>>;

    const CatalogueIndex& _index;
    BundleStore& _bundles;
    Workers& _workers;
    std::vector<std::weak_ptr<Loading>> _assets;
    std::vector<std::weak_ptr<PageLoading>> _pages;
};
}
