#include "engine/device/http/HttpTransfer.h"

#include <algorithm>
#include <limits>

namespace Vasker::Engine
{
namespace
{
constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr long MaxSilentSeconds = 60;
constexpr int FirstErrorCode = 400;

constexpr std::pair<CURLcode, const char*> ErrorTexts[] = {
    {CURLE_ABORTED_BY_CALLBACK, "Request aborted"},
    {CURLE_WRITE_ERROR, "Unable to write data"},
    {CURLE_URL_MALFORMAT, "Malformed URL"},
    {CURLE_OUT_OF_MEMORY, "Out of memory"},
    {CURLE_UNSUPPORTED_PROTOCOL, "Unsupported Protocol"},
    {CURLE_PEER_FAILED_VERIFICATION, "Destination host has an erroneous SSL certificate"},
    {CURLE_SSL_CIPHER, "Unable to load SSL Cipher for verification"},
    {CURLE_SSL_CACERT_BADFILE, "SSL CA certificate error"},
    {CURLE_BAD_CONTENT_ENCODING, "Unrecognized content-encoding"},
    {CURLE_FAILED_INIT, "Backend Initialization Error"},
    {CURLE_COULDNT_RESOLVE_PROXY, "Cannot resolve proxy"},
    {CURLE_COULDNT_RESOLVE_HOST, "Cannot resolve destination host"},
    {CURLE_COULDNT_CONNECT, "Cannot connect to destination host"},
    {CURLE_REMOTE_ACCESS_DENIED, "Access denied"},
    {CURLE_READ_ERROR, "Unable to read data"},
    {CURLE_OPERATION_TIMEDOUT, "Request timeout"},
    {CURLE_SSL_CONNECT_ERROR, "Unable to complete SSL connection"},
    {CURLE_TOO_MANY_REDIRECTS, "Redirect limit exceeded"},
    {CURLE_GOT_NOTHING, "Received no data in response"},
    {CURLE_USE_SSL_FAILED, "Destination host does not support SSL"},
    {CURLE_SEND_ERROR, "Failed to transmit data"},
    {CURLE_RECV_ERROR, "Failed to receive data"},
    {CURLE_PARTIAL_FILE, "Failed to receive data"},
    {CURLE_LOGIN_DENIED, "Login failed"},
    {CURLE_SSL_SHUTDOWN_FAILED, "SSL shutdown failed"},
    {CURLE_NOT_BUILT_IN, "Not implemented"},
};

const char* ErrorTextOf(CURLcode result)
{
    const auto found = std::ranges::find(ErrorTexts, result, &std::pair<CURLcode, const char*>::first);
    return found != std::end(ErrorTexts) ? found->second : "Unknown Error";
}

/// To libcurl 0 means no limit.
long ToMilliseconds(std::optional<Seconds> timeout)
{
    return timeout ? static_cast<long>(std::clamp(timeout->count() * 1000, 1.0, 2e9)) : 0;
}
}

HttpTransfer::HttpTransfer(const HttpRequest& request)
    : _url{request.Url}, _timeout{request.Timeout},
      _maxBytes{request.MaxBytes.value_or(std::numeric_limits<std::uint64_t>::max())}
{
}

CURL* HttpTransfer::Open(const CurlLibrary& curl)
{
    _curl = &curl;
    _handle = curl.EasyInit();
    if (!_handle)
        return nullptr;

    const bool isSecure = curl.StrNEqual(_url.c_str(), "https:", 6);
    curl.EasySetOption(_handle, CURLOPT_URL, _url.c_str());
    curl.EasySetOption(_handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl.EasySetOption(_handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : Protocols);
    curl.EasySetOption(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.EasySetOption(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl.EasySetOption(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl.EasySetOption(_handle, CURLOPT_TIMEOUT_MS, ToMilliseconds(_timeout));
    curl.EasySetOption(_handle, CURLOPT_CONNECTTIMEOUT, MaxSilentSeconds);
    curl.EasySetOption(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.EasySetOption(_handle, CURLOPT_LOW_SPEED_TIME, MaxSilentSeconds);
    curl.EasySetOption(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name to resolve, and so would the game's exit.
    curl.EasySetOption(_handle, CURLOPT_QUICK_EXIT, 1L);
    curl.EasySetOption(_handle, CURLOPT_WRITEFUNCTION, &OnData);
    curl.EasySetOption(_handle, CURLOPT_WRITEDATA, this);
    return _handle;
}

void HttpTransfer::Finish(CURLcode result)
{
    long code = 0;
    if (_handle)
    {
        _curl->EasyGetInfo(_handle, CURLINFO_RESPONSE_CODE, &code);
        _curl->EasyCleanup(std::exchange(_handle, nullptr));
    }
    _response.Code = static_cast<int>(code);

    if (result != CURLE_OK)
        _response.Body = {};
    const bool isRefused = code == 401 || code == 403;
    if (code >= FirstErrorCode)
        Fail(HttpFailure::Status, isRefused ? "Access denied" : "Generic/unknown HTTP error");
    else if (result != CURLE_OK && _response.Failure == HttpFailure::None)
        Fail(HttpFailure::Connection, ErrorTextOf(result));
    else if (result == CURLE_OK && code >= 300)
        Fail(HttpFailure::Status, "Encountered invalid redirect (missing Location header?)");
    _isDone = true;
}

std::size_t HttpTransfer::OnData(char* data, std::size_t, std::size_t size, void* transfer) noexcept
{
    try
    {
        return static_cast<HttpTransfer*>(transfer)->Append({data, size}) ? size : 0;
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
}

bool HttpTransfer::Append(std::string_view data)
{
    curl_off_t announced = 0;
    _curl->EasyGetInfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    _totalBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(announced, 0));
    if (_totalBytes > _maxBytes || _response.Body.size() + data.size() > _maxBytes)
    {
        Fail(HttpFailure::TooLarge, "Data Processing Error, see Download Handler error");
        return false;
    }
    _response.Body += data;
    _receivedBytes = _response.Body.size();
    return true;
}

void HttpTransfer::Fail(HttpFailure failure, std::string error)
{
    _response.Failure = failure;
    _response.Error = std::move(error);
}
}
