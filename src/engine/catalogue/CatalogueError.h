#pragma once

#include <stdexcept>
#include <string>

namespace Vasker::Engine
{
/// A key that finds nothing, or content that is missing or damaged.
class CatalogueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The web request for a remote bundle has failed.
class RemoteProviderError final : public CatalogueError
{
public:
    RemoteProviderError(const std::string& url, std::string requestError)
        : CatalogueError{"Unable to download " + url + ": " + requestError}, _requestError{std::move(requestError)}
    {
    }

    /// The request's own error text.
    const std::string& RequestError() const { return _requestError; }

private:
    std::string _requestError;
};
}
