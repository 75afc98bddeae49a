/*
 * Relays the catalogue's failures as download error kinds. The subscription made in the
 * constructor passes each failure to ExceptionHandler, which publishes a kind only if a web
 * request is found in it.
 */
#include "assets/catalogue/AssetCatalogExceptionHandler.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"

namespace Vasker::Assets
{
AssetCatalogExceptionHandler::AssetCatalogExceptionHandler(const IAssetCatalogWrapper& catalog)
    : _catalog{catalog}, _listening{catalog.ExceptionEvent().Subscribe(
                             [this](const std::exception_ptr& failure) { ExceptionHandler(failure); })}
{
}

Observable<std::exception_ptr> AssetCatalogExceptionHandler::OnExceptionEvent() const
{
    return _catalog.ExceptionEvent();
}

void AssetCatalogExceptionHandler::ExceptionHandler(const std::exception_ptr& failure)
{
    if (const auto kind = AssetCatalogError::TryGetDownloadError(failure))
        _onError.OnNext(*kind);
}
}
