#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
/// Linked programs as the driver gives them back, kept in a file so that later starts need not compile them: a software
/// GL takes milliseconds to compile its first shader. Whatever the file holds for another driver, for other sources, or
/// damaged, is never handed to GL; the programs are then compiled as if there were no file.
class GlProgramCache
{
public:
    struct Binary
    {
        bool operator==(const Binary&) const = default;

        std::uint32_t Format = 0;
        std::vector<std::uint8_t> Bytes;
    };

    /// Reads the file, if there is one, for the driver that `driver` names. An empty path keeps nothing.
    GlProgramCache(std::filesystem::path file, std::string driver);

    /// What GL gave for a program linked from these sources.
    std::optional<Binary> Find(std::string_view sources) const;

    void Keep(std::string sources, Binary binary);

    /// Writes the file if something was kept since it was read or written. A failure is ignored: the file stays as it
    /// was, and the programs are compiled again at the next start.
    void Save();

    /// The content of a file that holds these, for that driver.
    static std::string Format(std::string_view driver, const std::map<std::string, Binary, std::less<>>& binaries);

    /// What such a content holds for that driver: nothing where it is another's, or damaged anywhere.
    static std::map<std::string, Binary, std::less<>> Parse(std::string_view content, std::string_view driver);

private:
    std::filesystem::path _file;
    std::string _driver;
    std::map<std::string, Binary, std::less<>> _binaries;
    bool _isChanged = false;
};
}
