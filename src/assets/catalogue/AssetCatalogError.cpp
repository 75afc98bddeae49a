/*
 * Classifies a failure by going down through nested exceptions until a RemoteProviderError turns
 * up, and then looks its request text up in a fixed table. The overload for a handle feeds the
 * operation's exception into the same search. An empty answer means that no web request was found,
 * which differs from UnknownError, the answer for a web request whose text the table lacks.
 */
#include "assets/catalogue/AssetCatalogError.h"

#include "engine/catalogue/CatalogueError.h"
#include "engine/catalogue/Operation.h"

namespace Vasker::Assets::AssetCatalogError
{
const std::unordered_map<std::string_view, AssetCatalogErrorType>& Map()
{
    using enum AssetCatalogErrorType;
    // Built on the first call and shared from then on. The keys are views of string literals,
    // which last as long as the program. A match is exact, case and punctuation included: "request
    // timeout" would miss the entry for "Request timeout".
    static const std::unordered_map<std::string_view, AssetCatalogErrorType> kinds{
        {"Request aborted", RequestAborted},
        {"Unable to write data", UnableToWriteData},
        {"Malformed URL", MalformedUrl},
        {"Out of memory", OutOfMemory},
        {"No Internet Connection", NoInternetConnection},
        {"Encountered invalid redirect (missing Location header?)", InvalidRedirect},
        {"Cannot modify request at this time", CannotModifyRequest},
        {"Unsupported Protocol", UnsupportedProtocol},
        {"Destination host has an erroneous SSL certificate", ErroneousSslCertificate},
        {"Unable to load SSL Cipher for verification", UnableToLoadSslCipher},
        {"SSL CA certificate error", SslCaCertificateError},
        {"Unrecognized content-encoding", UnrecognizedContentEncoding},
        {"Request already transmitted", RequestAlreadyTransmitted},
        {"Invalid HTTP Method", InvalidHttpMethod},
        {"Header name contains invalid characters", InvalidHeaderName},
        {"Header value contains invalid characters", InvalidHeaderValue},
        {"Cannot override system-specified headers", CannotOverrideSystemHeaders},
        {"Backend Initialization Error", BackendInitializationError},
        {"Cannot resolve proxy", CannotResolveProxy},
        {"Cannot resolve destination host", CannotResolveHost},
        {"Cannot connect to destination host", CannotConnectToHost},
        {"Access denied", AccessDenied},
        {"Generic/unknown HTTP error", GenericHttpError},
        {"Unable to read data", UnableToReadData},
        {"Request timeout", RequestTimeout},
        {"Error during HTTP POST transmission", HttpPostTransmissionError},
        {"Unable to complete SSL connection", UnableToCompleteSslConnection},
        {"Redirect limit exceeded", RedirectLimitExceeded},
        {"Received no data in response", NoDataReceived},
        {"Destination host does not support SSL", HostDoesNotSupportSsl},
        {"Failed to transmit data", FailedToTransmitData},
        {"Failed to receive data", FailedToReceiveData},
        {"Login failed", LoginFailed},
        {"SSL shutdown failed", SslShutdownFailed},
        {"Redirect limit is invalid", InvalidRedirectLimit},
        {"Not implemented", NotImplemented},
        {"Data Processing Error, see Download Handler error", DataProcessingError},
        {"Unknown Error", UnknownError},
    };
    return kinds;
}

std::optional<AssetCatalogErrorType> TryGetDownloadError(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try
    {
        // An exception_ptr does not show its type, so the failure is rethrown and sorted by the
        // catch clauses. Their order counts: a RemoteProviderError that carries a nested exception
        // itself is answered before the search goes deeper.
        std::rethrow_exception(failure);
    }
    catch (const RemoteProviderError& error)
    {
        const auto known = Map().find(error.RequestError());
        return known != Map().end() ? known->second : AssetCatalogErrorType::UnknownError;
    }
    catch (const std::nested_exception& outer)
    {
        // With an outer exception around a RemoteProviderError of "Access denied", the first pass
        // lands here and the second gives AccessDenied. If nothing was nested, the pointer is null
        // and the check at the top ends the recursion.
        return TryGetDownloadError(outer.nested_ptr());
    }
    catch (...)
    {
        return std::nullopt;
    }
}

std::optional<AssetCatalogErrorType> TryGetDownloadError(const OperationHandle& handle)
{
    return handle.IsValid() ? TryGetDownloadError(handle.Exception()) : std::nullopt;
}
}
