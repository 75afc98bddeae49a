#include "pack/Bundler.h"

#include "engine/base/EnumNames.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Sha256.h"
#include "pack/Parallel.h"
#include "pack/ZipArchive.h"
#include "pack/art/AtlasPage.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Pack
{
using namespace Engine;

namespace
{
class Bundler
{
public:
    Bundler(const std::vector<SourceAsset>& assets, BuildCache& cache) : _assets{assets}, _cache{cache} {}

    PackedContent Bundle()
    {
        std::map<std::string, std::vector<std::size_t>> entriesByBundle;
        for (std::size_t entry = 0; entry < _assets.size(); ++entry)
        {
            _index.Assets.push_back(_assets[entry].Record);
            entriesByBundle[_assets[entry].Bundle].push_back(entry);
        }
        for (const auto& [name, entries] : entriesByBundle)
            Plan(name, entries);

        std::vector<std::string> files = MakeArchives();
        return {std::move(_index), std::move(files)};
    }

private:
    struct PlannedMember
    {
        MemberRecord Record;
        std::function<std::string()> Compress;
    };

    void Plan(const std::string& name, const std::vector<std::size_t>& entries)
    {
        const std::size_t bundle = _index.Bundles.size();
        _index.Bundles.push_back({.Name = name, .IsRemote = _assets[entries.front()].IsRemote});

        std::vector<const Raster*> pictures;
        for (const std::size_t entry : entries)
        {
            const SourceAsset& asset = _assets[entry];
            if (asset.IsRemote != _index.Bundles[bundle].IsRemote)
                throw MarkupError{asset.Place, fmt::format("the bundle \"{}\" is both local and remote", name)};

            if (asset.Picture)
            {
                pictures.push_back(&*asset.Picture);
                _entryOf[pictures.back()] = entry;
            }
            else
                PlanAsset(bundle, entry);
        }

        int pageNumber = 0;
        const bool isStacked = std::ranges::all_of(
            pictures, [this](const Raster* picture) { return _assets[_entryOf.at(picture)].Pages.IsStacked; });
        for (const AtlasPage& page : AtlasPage::LayOut(pictures, isStacked))
            PlanPage({bundle, fmt::format("Page/{}", ++pageNumber)}, page);
    }

    void PlanAsset(std::size_t bundle, std::size_t entry)
    {
        AssetRecord& record = _index.Assets[entry];
        const std::string& bytes = _assets[entry].Bytes;
        record.Member = {bundle, fmt::format("{}/{}", NameOf(record.Kind), record.Name), bytes.size()};
        _members.push_back({record.Member, [&bytes] { return Compress(bytes); }});
    }

    void PlanPage(MemberRecord member, const AtlasPage& page)
    {
        float closestView = std::numeric_limits<float>::max();
        for (const AtlasPage::Cell& cell : page.Cells())
        {
            closestView = std::min(closestView, _assets[_entryOf.at(cell.Picture)].Pages.ClosestView);
            AssetRecord& sprite = _index.Assets[_entryOf.at(cell.Picture)];
            sprite.Page = _index.Pages.size();
            sprite.Layout.Region = cell.Region();
        }

        PageRecord record{std::move(member), page.Size(), AtlasPage::Levels, page.Density() * closestView,
                          page.IsStackable()};
        record.Member.Size = record.Shape().TotalBytes();
        _index.Pages.push_back(record);
        _members.push_back({record.Member, [this, page] { return page.Compose(_cache); }});
    }

    std::vector<std::string> MakeArchives()
    {
        std::vector<std::string> frames(_members.size());
        ParallelFor(frames.size(), [&](std::size_t member) { frames[member] = _members[member].Compress(); });

        std::vector<std::map<std::string, std::string>> contents(_index.Bundles.size());
        for (std::size_t member = 0; member < frames.size(); ++member)
            contents[_members[member].Record.Bundle][_members[member].Record.Name] = std::move(frames[member]);

        std::vector<std::string> files(contents.size());
        ParallelFor(files.size(), [&](std::size_t bundle) {
            files[bundle] = ZipArchive(contents[bundle]);
            _index.Bundles[bundle].Hash = Sha256(files[bundle]);
            _index.Bundles[bundle].Size = files[bundle].size();
        });
        return files;
    }

    const std::vector<SourceAsset>& _assets;
    BuildCache& _cache;
    CatalogueIndex _index;
    std::map<const Raster*, std::size_t> _entryOf;
    std::vector<PlannedMember> _members;
};
}

PackedContent Bundle(const std::vector<SourceAsset>& assets, BuildCache& cache)
{
    return Bundler{assets, cache}.Bundle();
}
}
