/*
 * Implements the catalogue interface over a Catalogue that it borrows and a failure subject that
 * it owns. The loading templates of the base class start an operation through Source and then pass
 * it to Complete or CompleteNow, which wait, publish a failure and release what did not succeed.
 * ProblemOf publishes for awaited work and TryGetException for blocking work, and neither calls
 * the other, so a failure goes out once.
 */
#pragma once

#include "assets/catalogue/IAssetCatalogWrapper.h"

namespace Vasker::Assets
{
class AssetCatalogWrapper final : public IAssetCatalogWrapper
{
public:
    explicit AssetCatalogWrapper(Catalogue& catalogue) : _catalogue{catalogue} {}

    Observable<std::exception_ptr> ExceptionEvent() const override { return _onException.AsObservable(); }

    Task<Locations> LoadResourceLocations(std::string labelOrAddress, std::optional<AssetKind> type,
                                          CancellationToken token) override;
    Task<Locations> LoadResourceLocations(std::vector<std::string> keys, std::optional<AssetKind> type,
                                          MergeMode mergeMode, CancellationToken token) override;
    Locations LoadResourceLocationsSync(std::string labelOrAddress, std::optional<AssetKind> type) override;

    StatusTask IsAssetsLoaded(AssetSelection selection, CancellationToken token) override;
    StatusTask IsAssetsLoaded(std::vector<std::string> keys, CancellationToken token) override;
    StatusTask LoadAndCacheBundles(AssetSelection selection, ProgressSink progress, CancellationToken token,
                                   DownloadErrorCallback onError) override;
    StatusTask LoadAndCacheBundles(std::vector<std::string> keys, MergeMode mergeMode, ProgressSink progress,
                                   CancellationToken token, DownloadErrorCallback onError) override;

    void Release(const OperationHandle& handle) override { handle.Release(); }

private:
    Catalogue& Source() const override { return _catalogue; }
    Task<bool> Complete(OperationHandle handle, ProgressSink progress, CancellationToken token) override;
    bool CompleteNow(const OperationHandle& handle) override;

    /// Null unless the operation has failed. A failure is published.
    std::exception_ptr TryGetException(const OperationHandle& handle);

    /// Why `wait` did not succeed, if so. A failure is published.
    Task<std::optional<std::string>> ProblemOf(Task<> wait);

    // Not owned. The catalogue must outlive this object, and this object must outlive the tasks it
    // has handed out, whose coroutines reach it through a plain this pointer.
    Catalogue& _catalogue;
    Subject<std::exception_ptr> _onException;
};
}
