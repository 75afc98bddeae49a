#pragma once

#include "engine/catalogue/BundleFile.h"
#include "engine/catalogue/CatalogueIndex.h"
#include "engine/catalogue/CatalogueOptions.h"
#include "engine/catalogue/Operation.h"
#include "engine/catalogue/SharedLoad.h"

namespace Vasker::Engine
{
class IHttp;
class Workers;

/// Gets bundles ready to be read: local ones from the content folder, and remote ones from the cache or the web.
/// A remote bundle is checked against the catalogue's hash each time it is opened.
class BundleStore
{
public:
    /// Places in the index.
    using Bundles = std::vector<std::size_t>;
    using Opening = SharedLoad<std::shared_ptr<BundleFile>>;

    BundleStore(const CatalogueIndex& index, CatalogueOptions options, Workers& workers, IHttp& http);

    /// It stays open while somebody holds it.
    std::shared_ptr<Opening> Open(std::size_t bundle);

    // These take remote bundles.

    Task<std::int64_t> MissingBytes(Bundles bundles);
    Task<> Download(Bundles bundles);
    DownloadStatus Progress(const Bundles& bundles) const;

private:
    struct Slot
    {
        std::weak_ptr<Opening> Opened;
        /// As far as is known: of the download that runs, or of the whole file once it has been checked.
        std::size_t PresentBytes = 0;
    };

    Task<std::shared_ptr<BundleFile>> OpenFile(std::size_t bundle);
    Task<bool> IsCached(std::size_t bundle);
    Task<> Fetch(std::size_t bundle);
    std::filesystem::path PathOf(const BundleRecord& bundle) const;

    const CatalogueIndex& _index;
    CatalogueOptions _options;
    Workers& _workers;
    IHttp& _http;
    std::vector<Slot> _slots;
};
}
