/*
 * Loads assets along with what they depend on, and shares each load through a slot of weak
 * pointers, one for each entry of the index. The public Load starts the atlas pages first and then
 * each entry, which is made either from a page, if it is a sprite, or from a member of a bundle.
 * The Resident that results holds its dependencies and its page. Its asset is declared after them
 * and so is destroyed before them. The store itself keeps nothing alive: when the last holder lets
 * go, the slot is empty again.
 */
#include "engine/catalogue/AssetStore.h"

#include "engine/catalogue/AssetDecoding.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Workers.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace Vasker::Engine
{
namespace
{
// The keys are views of the assets' own names and the values plain pointers, so the assets must
// outlive this. MakeFromMember ensures that by holding their loads.
class LoadedDependencies final : public IAssetResolver
{
public:
    void Add(AssetKind kind, Asset& asset) { _assets[{kind, asset.Name()}] = &asset; }

    Ref<Asset> Find(AssetKind kind, std::string_view name) override
    {
        const auto found = _assets.find({kind, name});
        return found != _assets.end() ? found->second : nullptr;
    }

private:
    std::map<std::pair<AssetKind, std::string_view>, Asset*> _assets;
};
}

AssetStore::AssetStore(const CatalogueIndex& index, BundleStore& bundles, PageStore& pages, Workers& workers)
    : _index{index}, _bundles{bundles}, _pages{pages}, _workers{workers}, _assets(index.Assets.size())
{
}

std::vector<std::shared_ptr<AssetStore::Loading>> AssetStore::Load(const std::vector<std::size_t>& entries)
{
    std::set<std::size_t> pages;
    for (const std::size_t entry : WithDependencies(entries))
    {
        if (_index.Assets[entry].Kind == AssetKind::Sprite)
            pages.insert(_index.Assets[entry].Page);
    }
    // A page of its own holds a picture too large to share one, such as a scene's ground, and takes the longest to
    // unpack: the largest are begun first, so that the workers do not finish the rest while it waits. All are held
    // until their sprites have joined them.
    std::vector<std::size_t> alone;
    std::ranges::copy_if(pages, std::back_inserter(alone),
                         [&](std::size_t page) { return !_index.Pages[page].IsStackable; });
    // Pages of 4, 16 and 9 MB are begun in the order 16, 9, 4.
    std::ranges::sort(alone, std::greater{}, [&](std::size_t page) { return _index.Pages[page].Shape().TotalBytes(); });
    std::vector<std::shared_ptr<PageStore::Loading>> held;
    for (const std::size_t page : alone)
        held.push_back(_pages.Load(page));
    const auto stacks = _pages.LoadTogether(pages);

    std::vector<std::shared_ptr<Loading>> loads;
    for (const std::size_t entry : entries)
        loads.push_back(Load(entry));
    return loads;
}

BundleStore::Bundles AssetStore::RemoteBundlesOf(std::vector<std::size_t> entries) const
{
    std::set<std::size_t> bundles;
    for (const std::size_t entry : WithDependencies(std::move(entries)))
    {
        const AssetRecord& asset = _index.Assets[entry];
        // A sprite has no bytes of its own to fetch, as its pixels are in its page's member. The
        // set makes ten sprites of one page count as one bundle.
        const MemberRecord& member = asset.Kind == AssetKind::Sprite ? _index.Pages[asset.Page].Member : asset.Member;
        if (_index.Bundles[member.Bundle].IsRemote)
            bundles.insert(member.Bundle);
    }
    return {bundles.begin(), bundles.end()};
}

std::size_t AssetStore::ResidentBytes() const
{
    std::size_t bytes = _pages.ResidentBytes();
    for (const std::weak_ptr<Loading>& slot : _assets)
    {
        // Slots whose load is gone or still running add nothing. Pages are counted by the page
        // store, so sprites that share one don't count it again.
        if (const auto load = slot.lock(); load && load->Value())
            bytes += load->Value()->Bytes;
    }
    return bytes;
}

std::shared_ptr<AssetStore::Loading> AssetStore::Load(std::size_t entry)
{
    const AssetRecord& record = _index.Assets[entry];
    return Loading::Join(
        _assets[entry], [&] { return record.Kind == AssetKind::Sprite ? MakeSprite(record) : MakeFromMember(record); });
}

// Walks the dependencies with `entries` as a stack. If 5 needs 2 and 3, and 3 needs 2, it gives 5,
// 3, 2 and skips the second 2; the same check ends a cycle. Leads are not followed.
std::vector<std::size_t> AssetStore::WithDependencies(std::vector<std::size_t> entries) const
{
    std::vector<std::size_t> all;
    std::vector<bool> isSeen(_index.Assets.size());
    while (!entries.empty())
    {
        const std::size_t entry = entries.back();
        entries.pop_back();
        if (isSeen[entry])
            continue;
        isSeen[entry] = true;
        all.push_back(entry);
        std::ranges::copy(_index.Assets[entry].Dependencies, std::back_inserter(entries));
    }
    return all;
}

Task<AssetStore::Resident> AssetStore::MakeSprite(const AssetRecord& record)
{
    Resident sprite{.Page = _pages.Load(record.Page)};
    co_await sprite.Page->Wait();

    const PageStore::Stack& stack = *sprite.Page->Value();
    SpriteLayout layout = record.Layout;
    // The page may be one of several in a taller picture, so the sprite's region moves down by
    // where its page begins: y 40 on a page whose top is at 2048 becomes 2088. The layout is a
    // copy, and the record stays as it was.
    layout.Region.Origin.y += stack.Tops.at(record.Page);
    sprite.Made = std::make_unique<Sprite>(record.Name, stack.Picture, layout);
    co_return sprite;
}

Task<AssetStore::Resident> AssetStore::MakeFromMember(const AssetRecord& record)
{
    // Everything is started before anything is awaited, so that the workers share it.
    Resident resident{.Bytes = record.Member.Size};
    for (const std::size_t dependency : record.Dependencies)
        resident.Dependencies.push_back(Load(dependency));
    for (const std::size_t lead : record.Leads)
        resident.Leads.push_back(Load(lead));
    const std::shared_ptr<BundleStore::Opening> bundle = _bundles.Open(record.Member.Bundle);
    co_await bundle->Wait();
    // The worker gets copies of all it uses, including a share of the file, so it doesn't touch
    // this coroutine's variables.
    DecodedAsset decoded = co_await _workers.Run(
        [file = *bundle->Value(), member = record.Member, kind = record.Kind, name = record.Name] {
            return DecodeAsset(kind, name, AsText(file->Read(member.Name, member.Size)));
        });

    LoadedDependencies dependencies;
    // `resident.Dependencies` was filled in the record's order, so one index serves both lists.
    // Leads are not waited for, so the asset can be finished before they are.
    for (std::size_t index = 0; index < record.Dependencies.size(); ++index)
    {
        Loading& dependency = *resident.Dependencies[index];
        co_await dependency.Wait();
        dependencies.Add(_index.Assets[record.Dependencies[index]].Kind, *dependency.Value()->Made);
    }

    // Decoded sound can differ in size from its member. This must come before `decoded` is moved
    // from.
    if (const auto* recording = std::get_if<Recording>(&decoded))
        resident.Bytes = recording->ByteSize();
    resident.Made = MakeAsset(record.Kind, record.Name, std::move(decoded), dependencies);
    co_return resident;
}
}
