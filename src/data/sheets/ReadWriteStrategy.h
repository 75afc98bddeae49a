#pragma once

#include "data/sheets/TextResources.h"
#include "engine/async/Task.h"

namespace Vasker::Data
{
class IReadStrategy
{
public:
    virtual ~IReadStrategy() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const TextResources& resources, const std::string& path) const = 0;
};

class IAsyncReadStrategy
{
public:
    virtual ~IAsyncReadStrategy() = default;
    virtual Task<std::optional<std::string>> ReadAsync(TextResources resources, std::string path) const = 0;
};

/// Where the files of a profile are kept. A profile chooses one by name, so it holds no services of its own.
class IReadWriteStrategy : public IAsyncReadStrategy, public IReadStrategy
{
public:
    virtual void Write(const std::string& content, const std::string& path) const = 0;
};

/// Takes the part of a path after its first "Resources/" as the name of a resource, and throws for a path without one.
class ResourcesReadWriteStrategy final : public IReadWriteStrategy
{
public:
    std::optional<std::string> Read(const TextResources& resources, const std::string& path) const override;

    /// Reads in the next frame.
    Task<std::optional<std::string>> ReadAsync(TextResources resources, std::string path) const override;

    /// Does nothing, since resources are packed with the game.
    void Write(const std::string&, const std::string&) const override {}

    static std::string RemoveFileNameWithExtension(const std::string& path);
};
}
