#include "engine/catalogue/AssetStore.h"

#include "engine/catalogue/AssetDecoding.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Workers.h"

#include <map>
#include <set>

namespace Vasker::Engine
{
namespace
{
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

/// Calls `visit` with the value of each load that is finished and still held.
template <class Load, class Visit>
void ForEachLoaded(const std::vector<std::weak_ptr<Load>>& slots, Visit visit)
{
    for (const std::weak_ptr<Load>& slot : slots)
    {
        if (const auto load = slot.lock(); load && load->Value())
            visit(*load->Value());
    }
}
}

AssetStore::AssetStore(const CatalogueIndex& index, BundleStore& bundles, Workers& workers)
    : _index{index}, _bundles{bundles}, _workers{workers}, _assets(index.Assets.size()), _pages(index.Pages.size())
{
}

std::shared_ptr<AssetStore::Loading> AssetStore::Load(std::size_t entry)
{
    const AssetRecord& record = _index.Assets[entry];
    return Loading::Join(
        _assets[entry], [&] { return record.Kind == AssetKind::Sprite ? MakeSprite(record) : MakeFromMember(record); });
}

BundleStore::Bundles AssetStore::RemoteBundlesOf(std::vector<std::size_t> entries) const
{
    std::set<std::size_t> bundles;
    std::vector<bool> isSeen(_index.Assets.size());
    while (!entries.empty())
    {
        const std::size_t entry = entries.back();
        entries.pop_back();
        if (isSeen[entry])
            continue;
        isSeen[entry] = true;

        const AssetRecord& asset = _index.Assets[entry];
        const MemberRecord& member = asset.Kind == AssetKind::Sprite ? _index.Pages[asset.Page].Member : asset.Member;
        if (_index.Bundles[member.Bundle].IsRemote)
            bundles.insert(member.Bundle);
        entries.insert(entries.end(), asset.Dependencies.begin(), asset.Dependencies.end());
    }
    return {bundles.begin(), bundles.end()};
}

std::size_t AssetStore::ResidentBytes() const
{
    std::size_t bytes = 0;
    ForEachLoaded(_assets, [&](const Resident& resident) { bytes += resident.Bytes; });
    ForEachLoaded(_pages, [&](const std::shared_ptr<Texture>& page) { bytes += page->ByteSize(); });
    return bytes;
}

template <class Decode>
auto AssetStore::Read(const MemberRecord& member, Decode decode)
    -> Task<std::invoke_result_t<Decode, std::vector<std::uint8_t>>>
{
    const std::shared_ptr<BundleStore::Opening> bundle = _bundles.Open(member.Bundle);
    co_await bundle->Wait();
    co_return co_await _workers.Run(
        [file = *bundle->Value(), member, decode] { return decode(file->Read(member.Name, member.Size)); });
}

Task<AssetStore::Resident> AssetStore::MakeSprite(const AssetRecord& record)
{
    Resident sprite{.Page =
                        PageLoading::Join(_pages[record.Page], [&] { return MakePage(_index.Pages[record.Page]); })};
    co_await sprite.Page->Wait();
    sprite.Made = std::make_unique<Sprite>(record.Name, *sprite.Page->Value(), record.Layout);
    co_return sprite;
}

Task<AssetStore::Resident> AssetStore::MakeFromMember(const AssetRecord& record)
{
    // Everything is started before anything is awaited, so that the workers share it.
    Resident resident{.Bytes = record.Member.Size};
    for (const std::size_t dependency : record.Dependencies)
        resident.Dependencies.push_back(Load(dependency));
    DecodedAsset decoded =
        co_await Read(record.Member, [kind = record.Kind, name = record.Name](const std::vector<std::uint8_t>& bytes) {
            return DecodeAsset(kind, name, AsText(bytes));
        });

    LoadedDependencies dependencies;
    for (std::size_t index = 0; index < record.Dependencies.size(); ++index)
    {
        Loading& dependency = *resident.Dependencies[index];
        co_await dependency.Wait();
        dependencies.Add(_index.Assets[record.Dependencies[index]].Kind, *dependency.Value()->Made);
    }

    if (const auto* recording = std::get_if<Recording>(&decoded))
        resident.Bytes = recording->ByteSize();
    resident.Made = MakeAsset(record.Kind, record.Name, std::move(decoded), dependencies);
    co_return resident;
}

Task<std::shared_ptr<Texture>> AssetStore::MakePage(const PageRecord& record)
{
    Pixels pixels = record.Shape();
    pixels.Bytes = co_await Read(record.Member, [](std::vector<std::uint8_t> bytes) { return bytes; });
    co_return std::make_shared<Texture>(std::move(pixels));
}
}
