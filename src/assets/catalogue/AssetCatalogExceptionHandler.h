/*
 * Lets listeners hear of download failures in one place, as kinds or as raw exceptions. Kinds
 * reach one subject from two sides: the catalogue's failures, sorted on arrival, and those pushed
 * in by hand.
 */
#pragma once

#include "assets/catalogue/AssetCatalogError.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Assets
{
class IAssetCatalogWrapper;

class IAssetCatalogExceptionHandler
{
public:
    virtual ~IAssetCatalogExceptionHandler() = default;

    /// The kind of each failed web request, whoever made it.
    virtual Observable<AssetCatalogErrorType> OnError() const = 0;

    /// Every failure of the catalogue.
    virtual Observable<std::exception_ptr> OnExceptionEvent() const = 0;
    // Reaches the subscribers of OnError alone.
    virtual void ManualExceptionInvoke(AssetCatalogErrorType errorType) = 0;
};

class AssetCatalogExceptionHandler final : public IAssetCatalogExceptionHandler
{
public:
    explicit AssetCatalogExceptionHandler(const IAssetCatalogWrapper& catalog);

    Observable<AssetCatalogErrorType> OnError() const override { return _onError.AsObservable(); }
    Observable<std::exception_ptr> OnExceptionEvent() const override;
    void ManualExceptionInvoke(AssetCatalogErrorType errorType) override { _onError.OnNext(errorType); }

private:
    void ExceptionHandler(const std::exception_ptr& failure);

    // Not owned, so the catalogue must outlive this object.
    const IAssetCatalogWrapper& _catalog;
    Subject<AssetCatalogErrorType> _onError;
    // Declared after the subject that its callback publishes to, so it is destroyed first.
    Subscription _listening;
};
}
