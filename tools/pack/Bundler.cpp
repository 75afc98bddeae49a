/*
 * Turns a list of linked assets into an index and one archive for each bundle. It works in two
 * stages: planning runs on one thread and fills the index with members, pages and regions, and
 * then the members are compressed and the archives built in parallel. Assets are known throughout
 * by their position in the list, which is the same in the index. Pictures go onto atlas pages,
 * grouped by the assets that load them, and other assets become members of their own.
 */
#include "pack/Bundler.h"

#include "engine/base/EnumNames.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Sha256.h"
#include "pack/Parallel.h"
#include "pack/ZipArchive.h"
#include "pack/art/AtlasPage.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Vasker::Pack
{
using namespace Engine;

namespace
{
// Serves for one call of Bundle, which moves its index out. It refers to the assets and the cache
// without owning them, and the planned work points into the assets, so both must outlive it.
class Bundler
{
public:
    Bundler(const std::vector<SourceAsset>& assets, BuildCache& cache)
        : _assets{assets}, _cache{cache}, _loaders{LoadersOf(assets)}
    {
    }

    PackedContent Bundle()
    {
        // Sorted by name, so the order of the bundles does not depend on the order of the assets.
        std::map<std::string, std::vector<std::size_t>> entriesByBundle;
        for (std::size_t entry = 0; entry < _assets.size(); ++entry)
        {
            // The index needs its records before any planning, which looks them up by entry and
            // completes them.
            _index.Assets.push_back(_assets[entry].Record);
            entriesByBundle[_assets[entry].Bundle].push_back(entry);
        }
        for (const auto& [name, entries] : entriesByBundle)
            Plan(name, entries);

        // This also fills in the hashes and sizes of the bundles, so the index may be moved out
        // only afterwards.
        std::vector<std::string> files = MakeArchives();
        return {std::move(_index), std::move(files)};
    }

private:
    // A member whose place in the index is settled, with the slow work put off until all members
    // are known.
    struct PlannedMember
    {
        MemberRecord Record;
        std::function<std::string()> Compress;
    };

    /// For each asset, the assets that nothing names and that name it, however indirectly: the templates and scenes
    /// that are loaded for themselves. Of those, one whose sprites all come with another is left out, as a vignette is
    /// for the episode that it was copied into. A sprite that none of them names is loaded by its own name, along with
    /// the others drawn in its file, so it takes after them.
    static std::vector<AtlasPage::Loaders> LoadersOf(const std::vector<SourceAsset>& assets)
    {
        std::vector<std::set<std::size_t>> loaders(assets.size());
        std::vector<bool> isNamed(assets.size());
        // Everything that an asset names comes before it.
        for (std::size_t entry = assets.size(); entry-- > 0;)
        {
            // Going backwards, all that name this asset have been seen, so its loaders are
            // complete. If scene 2 names template 1, which names sprite 0, then 2 has no namer and
            // starts the set {2}, which passes to 1 and from there to 0.
            if (!isNamed[entry])
                loaders[entry].insert(entry);
            for (const std::size_t dependency : assets[entry].Record.Dependencies)
            {
                isNamed[dependency] = true;
                loaders[dependency].insert(loaders[entry].begin(), loaders[entry].end());
            }
        }

        // Filled in ascending order of entry, as the test for inclusion below needs sorted ranges.
        std::map<std::size_t, std::vector<std::size_t>> spritesOf;
        for (std::size_t entry = 0; entry < assets.size(); ++entry)
        {
            for (const std::size_t loader : assets[entry].Picture ? loaders[entry] : std::set<std::size_t>{})
                spritesOf[loader].push_back(entry);
        }
        std::set<std::size_t> covered;
        for (const auto& [loader, sprites] : spritesOf)
        {
            for (const auto& [other, more] : spritesOf)
            {
                // Among loaders with equal sprites the lowest entry wins, so that they do not rule
                // each other out. If 7 and 9 both load {1, 2}, 9 is covered by 7 and 7 stays.
                const bool isWider = more.size() > sprites.size() || (more.size() == sprites.size() && other < loader);
                if (other != loader && isWider && std::ranges::includes(more, sprites))
                {
                    covered.insert(loader);
                    break;
                }
            }
        }

        std::map<std::pair<std::string_view, std::size_t>, std::set<std::size_t>> bySheet;
        for (std::size_t entry = 0; entry < assets.size(); ++entry)
        {
            std::erase_if(loaders[entry], [&](std::size_t loader) { return covered.contains(loader); });
            // Gathered after the covered loaders are gone, so that sprites without a namer do not
            // take those over.
            if (assets[entry].Picture && isNamed[entry])
                bySheet[{assets[entry].Bundle, assets[entry].Record.Sheet}].insert(loaders[entry].begin(),
                                                                                   loaders[entry].end());
        }
        std::vector<AtlasPage::Loaders> sorted(assets.size());
        for (std::size_t entry = 0; entry < assets.size(); ++entry)
        {
            const auto sheet = bySheet.find({assets[entry].Bundle, assets[entry].Record.Sheet});
            // Where no sprite of the sheet is named, this one keeps itself as its loader.
            const bool takesAfterSheet = assets[entry].Picture && !isNamed[entry] && sheet != bySheet.end();
            const std::set<std::size_t>& own = takesAfterSheet ? sheet->second : loaders[entry];
            sorted[entry].assign(own.begin(), own.end());
        }
        return sorted;
    }

    // Expects at least one entry. The first decides whether the bundle is remote, and the others
    // must agree with it.
    void Plan(const std::string& name, const std::vector<std::size_t>& entries)
    {
        const std::size_t bundle = _index.Bundles.size();
        _index.Bundles.push_back({.Name = name, .IsRemote = _assets[entries.front()].IsRemote});

        std::vector<const Raster*> pictures;
        std::vector<AtlasPage::Loaders> loaders;
        for (const std::size_t entry : entries)
        {
            const SourceAsset& asset = _assets[entry];
            if (asset.IsRemote != _index.Bundles[bundle].IsRemote)
                throw MarkupError{asset.Place, fmt::format("the bundle \"{}\" is both local and remote", name)};

            if (asset.Picture)
            {
                pictures.push_back(&*asset.Picture);
                loaders.push_back(_loaders[entry]);
                // The layout hands back picture pointers, and this map leads from them to the
                // entries. The pointers hold because the assets are not changed or moved
                // meanwhile.
                _entryOf[pictures.back()] = entry;
            }
            else
                PlanAsset(bundle, entry);
        }

        int pageNumber = 0;
        // A single picture that is not to be stacked settles it for all the pages of the bundle.
        const bool isStacked = std::ranges::all_of(
            pictures, [this](const Raster* picture) { return _assets[_entryOf.at(picture)].Pages.IsStacked; });
        for (const AtlasPage& page : AtlasPage::LayOut(pictures, loaders, isStacked))
            PlanPage({bundle, fmt::format("Page/{}", ++pageNumber)}, page);
    }

    void PlanAsset(std::size_t bundle, std::size_t entry)
    {
        AssetRecord& record = _index.Assets[entry];
        const std::string& bytes = _assets[entry].Bytes;
        // The size is that of the bytes before compression.
        record.Member = {bundle, fmt::format("{}/{}", NameOf(record.Kind), record.Name), bytes.size()};
        // The captured bytes belong to the asset and not to this call, so the reference is still
        // good when the work runs.
        _members.push_back({record.Member, [&bytes] { return Compress(bytes); }});
    }

    void PlanPage(MemberRecord member, const AtlasPage& page)
    {
        float closestView = std::numeric_limits<float>::max();
        for (const AtlasPage::Cell& cell : page.Cells())
        {
            // A page has one density, so the smallest value among its pictures applies to all of
            // them.
            closestView = std::min(closestView, _assets[_entryOf.at(cell.Picture)].Pages.ClosestView);
            AssetRecord& sprite = _index.Assets[_entryOf.at(cell.Picture)];
            // The page is added to the index further down, so the present count is the position
            // that it will have.
            sprite.Page = _index.Pages.size();
            sprite.Layout.Region = cell.Region();
        }

        PageRecord record{
            std::move(member), page.Size(), page.Format(), AtlasPage::Levels, page.Density() * closestView,
            page.IsStackable()};
        record.Member.Size = record.Shape().TotalBytes();
        _index.Pages.push_back(record);
        // The page is copied into the work, because the laid out pages are gone once Plan returns.
        _members.push_back({record.Member, [this, page] { return page.Compose(_cache); }});
    }

    std::vector<std::string> MakeArchives()
    {
        std::vector<std::string> frames(_members.size());
        // Each call writes to its own slot, so no lock is needed here. Composing pages does share
        // the cache, which has its own.
        ParallelFor(frames.size(), [&](std::size_t member) { frames[member] = _members[member].Compress(); });

        std::vector<std::map<std::string, std::string>> contents(_index.Bundles.size());
        // The map puts the members in order of name, whichever thread finished first.
        for (std::size_t member = 0; member < frames.size(); ++member)
            contents[_members[member].Record.Bundle][_members[member].Record.Name] = std::move(frames[member]);

        std::vector<std::string> files(contents.size());
        ParallelFor(files.size(), [&](std::size_t bundle) {
            try
            {
                files[bundle] = ZipArchive(contents[bundle]);
            }
            catch (const std::runtime_error& failure)
            {
                // The failure itself does not tell which bundle it concerns, so the name is put in
                // front.
                throw std::runtime_error{fmt::format("{}: {}", _index.Bundles[bundle].Name, failure.what())};
            }
            // The hash and size are those of the finished archive. Each call touches the record of
            // its own bundle alone.
            _index.Bundles[bundle].Hash = Sha256(files[bundle]);
            _index.Bundles[bundle].Size = files[bundle].size();
        });
        return files;
    }

    const std::vector<SourceAsset>& _assets;
    BuildCache& _cache;
    CatalogueIndex _index;
    std::vector<AtlasPage::Loaders> _loaders;
    // Filled by Plan as it collects pictures, and read while the pages are planned.
    std::map<const Raster*, std::size_t> _entryOf;
    std::vector<PlannedMember> _members;
};
}

PackedContent Bundle(const std::vector<SourceAsset>& assets, BuildCache& cache)
{
    return Bundler{assets, cache}.Bundle();
}
}
