#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vasker::Engine
{
class Node;
}

namespace Vasker::Pack
{
/// In the work folder: a line with a hash of each asset, in the catalogue's order, for whoever checks the content.
constexpr std::string_view FingerprintsName = "fingerprints";

/// A line that changes whenever the file is written.
std::string Fingerprint(const std::filesystem::path& file);

struct PackOptions
{
    /// Takes the other two folders to be `output` with "-remote" and with "-work" added.
    PackOptions(const std::filesystem::path& sources, const std::filesystem::path& output);

    std::filesystem::path Sources;
    /// For the catalogue and the local bundles.
    std::filesystem::path Output;
    /// For the bundles that go on a web server.
    std::filesystem::path RemoteOutput;
    /// For what makes the next run quick. It may be deleted at any time.
    std::filesystem::path Work;
    std::filesystem::path DefaultFont;
};

struct PackReport
{
    std::size_t Assets = 0;
    std::size_t Bundles = 0;

    // Those that had to be made anew

    int Sprites = 0;
    int Pages = 0;
    int Sounds = 0;
};

/// Turns the sources into a catalogue and its bundles; no report means that there was nothing to do.
/// At a fault it throws, with a text that begins "file:line: ", and the earlier output is as it was.
std::optional<PackReport> PackContent(const PackOptions& options);

/// Reads a template from anywhere as if it lay among the sources, and packs nothing. Its sleeping tree and what that
/// names last while `use` runs; the sprites have their measures and no picture. Throws as PackContent does.
void OpenTemplate(const std::filesystem::path& file, const PackOptions& options,
                  const std::function<void(Engine::Node&)>& use);
}
