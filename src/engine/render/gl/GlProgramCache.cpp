#include "engine/render/gl/GlProgramCache.h"

#include "engine/catalogue/Sha256.h"
#include "engine/device/storage/Files.h"

#include <fstream>

namespace Vasker::Engine
{
namespace
{
/// The first line. The second names the driver, and then come the programs: for each the length of its sources, the
/// sources, the binary's format, its length and its bytes, the numbers as four bytes, least significant first. The
/// digest of all that ends the file.
constexpr std::string_view Heading = "Nookwood programs 1\n";

void PutNumber(std::string& content, std::uint32_t number)
{
    for (int shift = 0; shift < 32; shift += 8)
        content.push_back(static_cast<char>((number >> shift) & 0xff));
}

void PutBytes(std::string& content, std::string_view bytes)
{
    PutNumber(content, static_cast<std::uint32_t>(bytes.size()));
    content += bytes;
}

/// Takes from the front of what is left, and fails for good once something is missing.
class Reader
{
public:
    explicit Reader(std::string_view content) : _left{content} {}

    bool IsWhole() const { return _isWhole; }
    bool IsAtEnd() const { return _left.empty(); }

    std::uint32_t Number()
    {
        const std::string_view bytes = Take(4);
        std::uint32_t number = 0;
        for (std::size_t index = 0; index < bytes.size(); ++index)
            number |= std::uint32_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
        return number;
    }

    std::string_view Bytes() { return Take(Number()); }

private:
    std::string_view Take(std::size_t count)
    {
        if (!_isWhole || count > _left.size())
        {
            _isWhole = false;
            return {};
        }
        const std::string_view taken = _left.substr(0, count);
        _left.remove_prefix(count);
        return taken;
    }

    std::string_view _left;
    bool _isWhole = true;
};
}

GlProgramCache::GlProgramCache(std::filesystem::path file, std::string driver)
    : _file{std::move(file)}, _driver{std::move(driver)}
{
    if (_file.empty())
        return;
    try
    {
        if (const std::optional<std::string> content = Files::Read(_file))
            _binaries = Parse(*content, _driver);
    }
    catch (const std::system_error&)
    {
        // An unreadable file is as good as none.
    }
}

std::optional<GlProgramCache::Binary> GlProgramCache::Find(std::string_view sources) const
{
    const auto found = _binaries.find(sources);
    if (found == _binaries.end())
        return std::nullopt;
    return found->second;
}

void GlProgramCache::Keep(std::string sources, Binary binary)
{
    auto& kept = _binaries[std::move(sources)];
    _isChanged = _isChanged || kept != binary;
    kept = std::move(binary);
}

void GlProgramCache::Save()
{
    if (_file.empty() || !_isChanged)
        return;
    // Put in place whole, but without waiting for the disk, which would hold the frame thread: after a power cut the
    // file may be damaged, and then the next start compiles again. So it does in a folder that cannot be written.
    std::filesystem::path written = _file;
    written += ".tmp";
    const std::string content = Format(_driver, _binaries);
    std::error_code failure;
    {
        std::ofstream file{written, std::ios::binary | std::ios::trunc};
        if (!file.write(content.data(), static_cast<std::streamsize>(content.size())).flush())
            failure = std::make_error_code(std::errc::io_error);
    }
    if (!failure)
        std::filesystem::rename(written, _file, failure);
    if (failure)
        std::filesystem::remove(written, failure);
    _isChanged = false;
}

std::string GlProgramCache::Format(std::string_view driver, const std::map<std::string, Binary, std::less<>>& binaries)
{
    std::string content{Heading};
    content += driver;
    content += '\n';
    for (const auto& [sources, binary] : binaries)
    {
        PutBytes(content, sources);
        PutNumber(content, binary.Format);
        PutBytes(content, {reinterpret_cast<const char*>(binary.Bytes.data()), binary.Bytes.size()});
    }
    return content + Sha256(content);
}

std::map<std::string, GlProgramCache::Binary, std::less<>> GlProgramCache::Parse(std::string_view content,
                                                                                 std::string_view driver)
{
    const std::string identity = std::string{Heading} + std::string{driver} + '\n';
    if (content.size() < identity.size() + Sha256Digits || !content.starts_with(identity))
        return {};
    const std::string_view body = content.substr(0, content.size() - Sha256Digits);
    if (Sha256(body) != content.substr(body.size()))
        return {};

    std::map<std::string, Binary, std::less<>> binaries;
    Reader reader{body.substr(identity.size())};
    while (reader.IsWhole() && !reader.IsAtEnd())
    {
        const std::string_view sources = reader.Bytes();
        const std::uint32_t format = reader.Number();
        const std::string_view bytes = reader.Bytes();
        binaries[std::string{sources}] = {format, {bytes.begin(), bytes.end()}};
    }
    return reader.IsWhole() ? binaries : decltype(binaries){};
}
}
