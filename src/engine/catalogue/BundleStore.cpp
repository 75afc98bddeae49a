/*
 * Opens bundles, and for remote ones first makes sure that an intact copy is in the cache folder.
 * Open shares one opening among all who hold it; OpenFile checks the cached file, fetches it if
 * the check fails, and only then hands out a BundleFile. Hashing and writing run on the workers,
 * while the slots keep the progress that Progress adds up.
 */
#include "engine/catalogue/BundleStore.h"

#include "engine/base/ScopeExit.h"
#include "engine/catalogue/CatalogueError.h"
#include "engine/catalogue/Sha256.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Http.h"
#include "engine/device/storage/Files.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
// The size is compared first because it is cheap: a missing or partial file is refused without
// being read and hashed.
bool HoldsBundle(const std::filesystem::path& file, const BundleRecord& bundle)
{
    std::error_code missing;
    return std::filesystem::file_size(file, missing) == bundle.Size &&
           Sha256(Files::Read(file).value_or("")) == bundle.Hash;
}

void StoreBundle(const std::string& url, const std::filesystem::path& file, const BundleRecord& bundle,
                 std::string_view bytes)
{
    // The same failure as that of a body which is too long, and is refused before it gets here.
    if (bytes.size() != bundle.Size || Sha256(bytes) != bundle.Hash)
        throw RemoteProviderError{url, "Data Processing Error, see Download Handler error"};
    std::filesystem::create_directories(file.parent_path());
    Files::Replace(file, bytes);
}
}

BundleStore::BundleStore(const CatalogueIndex& index, CatalogueOptions options, Workers& workers, IHttp& http)
    : _index{index}, _options{std::move(options)}, _workers{workers}, _http{http}, _slots(index.Bundles.size())
{
}

std::shared_ptr<BundleStore::Opening> BundleStore::Open(std::size_t bundle)
{
    return Opening::Join(_slots[bundle].Opened, [&] { return OpenFile(bundle); });
}

// A bundle counts in full or not at all, as a partial file fails the check. The list is taken by
// value because the coroutine may still need it after the caller's own is gone.
Task<std::int64_t> BundleStore::MissingBytes(Bundles bundles)
{
    std::int64_t missing = 0;
    for (const std::size_t bundle : bundles)
    {
        if (!co_await IsCached(bundle))
            missing += static_cast<std::int64_t>(_index.Bundles[bundle].Size);
    }
    co_return missing;
}

Task<> BundleStore::Download(Bundles bundles)
{
    // All are opened before the first is awaited, so that they can overlap, and are held until the
    // last one is ready.
    std::vector<std::shared_ptr<Opening>> openings;
    for (const std::size_t bundle : bundles)
        openings.push_back(Open(bundle));
    for (const auto& opening : openings)
        co_await opening->Wait();
}

// With bundles of 100 and 50 bytes, the first checked and 20 bytes of the second received, this
// gives 120 of 150.
DownloadStatus BundleStore::Progress(const Bundles& bundles) const
{
    DownloadStatus status;
    for (const std::size_t bundle : bundles)
    {
        status.DownloadedBytes += static_cast<std::int64_t>(_slots[bundle].PresentBytes);
        status.TotalBytes += static_cast<std::int64_t>(_index.Bundles[bundle].Size);
    }
    return status;
}

Task<std::shared_ptr<BundleFile>> BundleStore::OpenFile(std::size_t bundle)
{
    const BundleRecord& record = _index.Bundles[bundle];
    if (record.IsRemote)
    {
        if (!co_await IsCached(bundle))
            co_await Fetch(bundle);
        // This must follow Fetch, which sets the count back to 0 when it ends, even after a
        // success. If Fetch throws, the count stays 0.
        _slots[bundle].PresentBytes = record.Size;
    }
    co_return std::make_shared<BundleFile>(PathOf(record), record.Size);
}

Task<bool> BundleStore::IsCached(std::size_t bundle)
{
    const BundleRecord& record = _index.Bundles[bundle];
    co_return co_await _workers.Run([file = PathOf(record), record] { return HoldsBundle(file, record); });
}

Task<> BundleStore::Fetch(std::size_t bundle)
{
    const BundleRecord& record = _index.Bundles[bundle];
    const char* separator = _options.RemoteUrl.ends_with('/') ? "" : "/";
    const std::string url = _options.RemoteUrl + separator + record.FileName();

    // The reference stays valid across the awaits because `_slots` gets its size in the
    // constructor and doesn't grow.
    std::size_t& present = _slots[bundle].PresentBytes;
    present = 0;
    // Whatever has come counts for nothing until it is checked and stored.
    const ScopeExit forgetProgress{[&] { present = 0; }};
    // The progress is capped at the expected size, so the sum in Progress can't exceed its total.
    HttpResponse response = co_await _http.GetAsync({
        .Url = url,
        .MaxBytes = record.Size,
        .OnProgress =
            [&](HttpProgress progress) { present = std::min<std::size_t>(progress.ReceivedBytes, record.Size); },
        .IsBackground = true,
    });
    if (response.Failure != HttpFailure::None)
        throw RemoteProviderError{url, response.Error};

    co_await _workers.Run([url, file = PathOf(record), record, bytes = std::move(response.Body)] {
        StoreBundle(url, file, record, bytes);
    });
}

// Without a cache folder a remote bundle fails here, which IsCached reaches before any download
// starts. Local bundles don't need that folder.
std::filesystem::path BundleStore::PathOf(const BundleRecord& bundle) const
{
    if (bundle.IsRemote && _options.CacheFolder.empty())
        throw CatalogueError{fmt::format("There is no cache folder for {}", bundle.FileName())};
    return std::filesystem::path{bundle.IsRemote ? _options.CacheFolder : _options.ContentFolder} / bundle.FileName();
}
}
