#pragma once

#include "assets/Prelude.h"

#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Vasker::Engine
{
class OperationHandle;
}

namespace Vasker::Assets
{
/// Why the web request for a bundle has failed.
enum class AssetCatalogErrorType
{
    RequestAborted,
    UnableToWriteData,
    MalformedUrl,
    OutOfMemory,
    NoInternetConnection,
    InvalidRedirect,
    CannotModifyRequest,
    UnsupportedProtocol,
    ErroneousSslCertificate,
    UnableToLoadSslCipher,
    SslCaCertificateError,
    UnrecognizedContentEncoding,
    RequestAlreadyTransmitted,
    InvalidHttpMethod,
    InvalidHeaderName,
    InvalidHeaderValue,
    CannotOverrideSystemHeaders,
    BackendInitializationError,
    CannotResolveProxy,
    CannotResolveHost,
    CannotConnectToHost,
    AccessDenied,
    GenericHttpError,
    UnableToReadData,
    RequestTimeout,
    HttpPostTransmissionError,
    UnableToCompleteSslConnection,
    RedirectLimitExceeded,
    NoDataReceived,
    HostDoesNotSupportSsl,
    FailedToTransmitData,
    FailedToReceiveData,
    LoginFailed,
    SslShutdownFailed,
    InvalidRedirectLimit,
    NotImplemented,
    DataProcessingError,
    UnknownError
};

/// It may be empty wherever one is taken.
using DownloadErrorCallback = std::function<void(AssetCatalogErrorType)>;

namespace AssetCatalogError
{
/// The kinds by the exact error text of a request.
const std::unordered_map<std::string_view, AssetCatalogErrorType>& Map();

/// The kind of the outermost failed web request in `failure`. Any other failure has none.
std::optional<AssetCatalogErrorType> TryGetDownloadError(const std::exception_ptr& failure);
std::optional<AssetCatalogErrorType> TryGetDownloadError(const OperationHandle& handle);
}
}
