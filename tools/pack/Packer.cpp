/*
 * Runs a pack from the source folder to the published catalogue, and skips it when the stamp of
 * the last run still fits. The sources become assets, which are linked, bundled and published, and
 * the stamp is written at the very end. One BuildCache goes through all the steps that make
 * sprites, pages and sounds. OpenTemplate shares the reading of assets, but hands them to the
 * linker with one more template and publishes nothing.
 */
#include "pack/Packer.h"

#include "engine/catalogue/Sha256.h"
#include "engine/device/storage/Files.h"
#include "pack/BuildCache.h"
#include "pack/Bundler.h"
#include "pack/Linker.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Pack
{
using namespace Engine;
namespace fs = std::filesystem;

namespace
{
// Goes to the drawings and is no asset itself. Without the file they get an empty stylesheet.
constexpr std::string_view StylesheetName = "style.css";

/// Needed before there is a catalogue, so the build copies it as it is.
constexpr std::string_view SettingsName = "settings.json";

/// Stands for the state in which a run leaves things. This program counts too, because it holds the components that
/// the templates are checked against.
std::string StampOf(const std::vector<SourceFile>& files, const PackOptions& options)
{
    // The set sorts the facts, so the order in which a folder lists its entries doesn't count. The
    // output folders are among them, so a deleted or altered bundle brings on a new run. A missing
    // folder adds nothing, and neither does a subfolder.
    std::set<std::string> facts{Fingerprint("/proc/self/exe"), Fingerprint(options.DefaultFont)};
    for (const SourceFile& file : files)
        facts.insert(file.RelativePath.string() + Sha256(file.Text));
    for (const fs::path& folder : {options.Output, options.RemoteOutput})
    {
        std::error_code noFolder;
        for (const fs::directory_entry& entry : fs::directory_iterator{folder, noFolder})
            facts.insert(entry.is_regular_file() ? Fingerprint(entry) : "");
    }

    std::string all;
    for (const std::string& fact : facts)
        all += fact;
    return Sha256(all);
}

void WriteIfChanged(const fs::path& file, std::string_view bytes)
{
    // A file that doesn't exist equals no bytes, so it is written even when they are empty. One
    // that is left alone keeps its write time, which Fingerprint looks at.
    if (Files::Read(file) == bytes)
        return;
    fs::create_directories(file.parent_path());
    Files::Replace(file, bytes);
}

// Takes the file out of the list as well, since ReadAssets would make an asset of what stays or
// refuse it. Only a file directly in the source folder fits: "ui/manifest.xml" is not taken for
// the manifest.
std::optional<SourceFile> TakeFile(std::vector<SourceFile>& files, std::string_view name)
{
    const auto found = std::ranges::find(files, fs::path{name}, &SourceFile::RelativePath);
    if (found == files.end())
        return std::nullopt;
    SourceFile file = std::move(*found);
    files.erase(found);
    return file;
}

std::vector<SourceAsset> AssetsOf(std::vector<SourceFile> files, const PackOptions& options, BuildCache& cache)
{
    const std::optional<SourceFile> manifest = TakeFile(files, Manifest::FileName);
    if (!manifest)
        throw std::runtime_error{fmt::format("There is no {} in {}", Manifest::FileName, options.Sources.string())};
    const std::string stylesheet = TakeFile(files, StylesheetName).value_or(SourceFile{}).Text;
    TakeFile(files, SettingsName);

    std::vector<SourceAsset> assets = ReadAssets(files, Manifest{*manifest}, stylesheet, cache);
    assets.push_back(DefaultFontAsset({.Path = options.DefaultFont, .Text = Files::Read(options.DefaultFont).value()}));
    return assets;
}

/// A line for each asset, in the catalogue's order, that changes whenever what the asset shows or holds does.
std::string FingerprintsOf(const std::vector<SourceAsset>& assets)
{
    std::string lines;
    for (const SourceAsset& asset : assets)
    {
        const SpriteLayout& layout = asset.Record.Layout;
        // A sprite has no Bytes, so its picture's hash and its measures stand for it.
        const std::string facts = asset.Picture ? fmt::format("{} {} {} {} {}", asset.Picture->Hash(), layout.Size.x,
                                                              layout.Size.y, layout.Pivot.x, layout.Pivot.y)
                                                : Sha256(asset.Bytes);
        lines += Sha256(fmt::format("{} {}", static_cast<int>(asset.Record.Kind), facts)) + "\n";
    }
    return lines;
}

/// New bundles have new names, so replacing the catalogue is the one step that switches from old to new.
void Publish(const PackedContent& content, const PackOptions& options)
{
    const std::string catalogue = content.Index.Serialise();
    // What the game would refuse must not take the place of what it accepts.
    CatalogueIndex::Parse(catalogue);

    std::set<fs::path> current;
    for (std::size_t index = 0; index < content.Bundles.size(); ++index)
    {
        const BundleRecord& bundle = content.Index.Bundles[index];
        const fs::path file = (bundle.IsRemote ? options.RemoteOutput : options.Output) / bundle.FileName();
        WriteIfChanged(file, content.Bundles[index]);
        // Holds whole paths, so a bundle that went from local to remote is not current in its old
        // folder any more.
        current.insert(file);
    }
    WriteIfChanged(options.Output / CatalogueIndex::FileName, catalogue);

    // Comes after the catalogue, because until that is replaced the old one still names the old
    // bundles.
    for (const fs::path& folder : {options.Output, options.RemoteOutput})
        RemoveOthers(folder, BundleRecord::Extension, current);
}
}

// Goes by size and write time and doesn't read the content. Throws when there is no such file.
std::string Fingerprint(const fs::path& file)
{
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

// The empty part and parent_path drop a slash or dot at the end: "/work/out", "/work/out/" and
// "/work/out/." all give "/work/out". Otherwise "-remote" could become a folder inside the output
// instead of a part of its name. Output must stay declared before RemoteOutput and Work, which are
// made from it.
PackOptions::PackOptions(const fs::path& sources, const fs::path& output)
    : Sources{sources}, Output{(fs::absolute(output) / "").lexically_normal().parent_path()},
      RemoteOutput{Output.string() + "-remote"}, Work{Output.string() + "-work"}, DefaultFont{NOOKWOOD_FONT}
{
}

std::optional<PackReport> PackContent(const PackOptions& options)
{
    const std::vector<SourceFile> files = ReadSourceFiles(options.Sources);
    const fs::path stamp = options.Work / "stamp";
    if (Files::Read(stamp) == StampOf(files, options))
        return std::nullopt;

    BuildCache cache{options.Work};
    const std::vector<SourceAsset> linked = Link(AssetsOf(files, options, cache));
    const PackedContent content = Bundle(linked, cache);
    Publish(content, options);
    WriteIfChanged(options.Work / FingerprintsName, FingerprintsOf(linked));
    cache.RemoveUnused();
    // Reckoned again, because the output folders have changed since the first stamp. It comes
    // last, so a run that fails never marks its state as done. The sources are those read at the
    // start, so an edit made during the run is noticed by the next one.
    Files::Replace(stamp, StampOf(files, options));

    return PackReport{.Assets = content.Index.Assets.size(),
                      .Bundles = content.Bundles.size(),
                      .Sprites = cache.MadeCount(Product::Sprite),
                      .Pages = cache.MadeCount(Product::Page),
                      .Sounds = cache.MadeCount(Product::Sound)};
}

void OpenTemplate(const fs::path& file, const PackOptions& options, const std::function<void(Node&)>& use)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error{fmt::format("There is no {}", file.string())};
    // Parsed before the assets are read, so a fault in the template shows without that wait.
    const Markup markup = Markup::Parse(*text, file);

    BuildCache cache{options.Work};
    LinkOutsider(AssetsOf(ReadSourceFiles(options.Sources), options, cache), markup, use);
}
}
