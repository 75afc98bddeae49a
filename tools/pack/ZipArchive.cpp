#include "pack/ZipArchive.h"

#include "engine/base/ScopeExit.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Vasker::Pack
{
namespace
{
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;

/// `step` says what was being done, and the error why it failed.
void Require(bool hasWorked, std::string_view step, zip_error_t* error)
{
    if (!hasWorked)
        throw std::runtime_error{
            fmt::format("A bundle's archive can't be made: {}: {}", step, zip_error_strerror(error))};
}

/// The archive library works out what a source must be able to do the first time that it opens an archive, and keeps
/// that where every thread looks, without a lock. An archive opened on another thread meanwhile can find half of it
/// and be refused as read-only. So archives are opened one at a time.
zip_t* Open(zip_source_t* source, zip_error_t* error)
{
    static std::mutex opening;
    const std::scoped_lock lock{opening};
    return zip_open_from_source(source, ZIP_TRUNCATE, error);
}

void Add(zip_t* archive, const std::string& name, const std::string& bytes)
{
    const std::string step = "adding " + name;
    Source source{zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free};
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, step, zip_get_error(archive));
    source.release();
    Require(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0, step, zip_get_error(archive));
    Require(zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0, step, zip_get_error(archive));
}

std::string ReadAll(zip_source_t* source)
{
    zip_stat_t facts;
    Require(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0, "reading it back",
            zip_source_error(source));
    std::string bytes(facts.size, '\0');
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes), "reading it back",
            zip_source_error(source));
    return bytes;
}
}

std::string ZipArchive(const std::map<std::string, std::string>& members)
{
    zip_error_t error;
    zip_error_init(&error);
    const Engine::ScopeExit endError{[&] { zip_error_fini(&error); }};
    const Source buffer{zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free};
    Require(buffer != nullptr, "making its buffer", &error);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{Open(buffer.get(), &error), zip_discard};
    Require(archive != nullptr, "opening it", &error);
    // Closing the archive would free its buffer.
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : members)
        Add(archive.get(), name, bytes);
    Require(zip_close(archive.get()) == 0, "writing it", zip_get_error(archive.get()));
    archive.release();
    return ReadAll(buffer.get());
}
}
