/*
 * Reads assets that refer to each other by name and puts them in an order where each comes after
 * those that it depends on. Reading is recursive: making an asset from markup asks Find for the
 * names in it, which makes those assets first. A stack of the assets being read collects what each
 * one needs and reveals circles. An asset gets its position once it has been read, and
 * dependencies and leads are recorded as such positions.
 */
#include "pack/Linker.h"

#include "engine/base/EnumNames.h"
#include "engine/catalogue/AssetDecoding.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLeads.h"
#include "engine/scene/TemplateReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace Vasker::Pack
{
using namespace Engine;

namespace
{
// The maps and the stack hold pointers and string views into the entries, so the list of entries
// must not grow once the constructor has filled it.
class Linker final : IAssetResolver
{
public:
    explicit Linker(std::vector<SourceAsset> assets)
    {
        for (SourceAsset& asset : assets)
            _entries.push_back({std::move(asset)});

        // Serves just to find duplicates. A built-in asset may share its address with one that is
        // not, whereas names must be unique within a kind across both.
        std::map<std::tuple<AssetKind, bool, std::string_view>, Entry*> byAddress;
        for (Entry& entry : _entries)
        {
            const AssetRecord& record = entry.Source.Record;
            Claim(_byName[{record.Kind, record.Name}], entry, "name", record.Name);
            Claim(byAddress[{record.Kind, record.IsBuiltIn, record.Address}], entry, "address", record.Address);
        }
    }

    std::vector<SourceAsset> Link()
    {
        // What needs nothing goes first, and so keeps the order of its files.
        for (Entry& entry : _entries)
        {
            // These get their positions before any markup is read, so Find and LeadsOf can record
            // them without a further step.
            if (!entry.Source.Markup)
                Append(entry);
        }
        for (Entry& entry : _entries)
        {
            if (entry.Source.Markup)
                Made(entry);
        }

        std::vector<SourceAsset> linked;
        for (Entry* entry : _order)
            linked.push_back(std::move(entry->Source));
        return linked;
    }

    std::unique_ptr<Node> ReadOutsider(const Markup& markup)
    {
        // Find records needs on top of the stack, so there must be something there. The null
        // matches no entry, and the needs collected are dropped.
        _reading.push_back({nullptr});
        std::unique_ptr<Node> root = ReadNodes(Expanded(markup), *this);
        _reading.pop_back();
        return root;
    }

private:
    struct Entry
    {
        SourceAsset Source;
        // The index in the final order, which means nothing until Append has set it.
        std::size_t Position = 0;
        std::unique_ptr<Asset> Made;
    };

    /// An asset that is being read, and the positions of those that it has named so far.
    struct Reading
    {
        const Entry* Of;
        std::set<std::size_t> Needs;
    };

    // The owner is a slot in a map, null when the key is new. The first entry takes it, and a
    // second one fails with both places in the message.
    static void Claim(Entry*& owner, Entry& entry, std::string_view what, std::string_view key)
    {
        if (owner)
        {
            const SourcePlace& first = owner->Source.Place;
            throw MarkupError{entry.Source.Place,
                              fmt::format("the {} \"{}\" is taken by the {} at {}:{}", what, key,
                                          NameOf(owner->Source.Record.Kind), *first.File, first.Line)};
        }
        owner = &entry;
    }

    void Append(Entry& entry)
    {
        entry.Position = _order.size();
        _order.push_back(&entry);
    }

    Entry* Named(AssetKind kind, std::string_view name) const
    {
        const auto found = _byName.find({kind, name});
        return found != _byName.end() ? found->second : nullptr;
    }

    Ref<Asset> Find(AssetKind kind, std::string_view name) override
    {
        Entry* entry = Named(kind, name);
        if (!entry)
            return nullptr;
        // Checks the whole stack, not just its top. If A names B and B names A, the stack holds A
        // and B when A is asked for again, and reading on would never end.
        if (std::ranges::count(_reading, entry, &Reading::Of) > 0)
            throw std::invalid_argument{fmt::format("\"{}\" refers to itself by way of this", name)};

        Asset& asset = Made(*entry);
        // Making the asset may have pushed and popped readings of its own, so the top is again the
        // one that asked, and the position is set by now.
        _reading.back().Needs.insert(entry->Position);
        return &asset;
    }

    /// Each once, in the order that they are named. An asset that is being read has no place yet, and is left to be
    /// asked for when it is needed.
    std::vector<std::size_t> LeadsOf(std::string_view address, Node& root)
    {
        std::vector<std::size_t> leads;
        for (const auto& [name, create] : Implementations<ITemplateLeads>::All())
        {
            for (const ITemplateLeads::Lead& lead : create()->Of(address, root))
            {
                Entry* entry = Named(lead.Kind, lead.Name);
                if (!entry || std::ranges::count(_reading, entry, &Reading::Of) > 0)
                    continue;
                // A lead from markup may not have been read yet, and has no position until it is.
                if (entry->Source.Markup)
                    Made(*entry);
                if (std::ranges::count(leads, entry->Position) == 0)
                    leads.push_back(entry->Position);
            }
        }
        return leads;
    }

    /// A nested template may be named with the folders that lead to it, as in "ui/Caption".
    const Markup* TemplateAt(const std::string& path) const
    {
        // For "ui/Caption" this looks up "Caption", and the file must then end in
        // "/ui/Caption.xml". Without a slash, rfind gives npos, which plus one is 0, so the whole
        // path is the name.
        const Entry* entry = Named(AssetKind::Template, std::string_view{path}.substr(path.rfind('/') + 1));
        return entry && entry->Source.Place.File->ends_with("/" + path + ".xml") ? &*entry->Source.Markup : nullptr;
    }

    Markup Expanded(const Markup& markup) const
    {
        return ExpandTemplates(markup, [this](const std::string& path) { return TemplateAt(path); });
    }

    // Makes an asset on first request and keeps it, so markup is read and appended once however
    // many assets name it.
    Asset& Made(Entry& entry)
    {
        if (!entry.Made)
            entry.Made = entry.Source.Markup ? ReadMarkup(entry) : MakeLeaf(entry.Source);
        return *entry.Made;
    }

    std::unique_ptr<Asset> MakeLeaf(const SourceAsset& source)
    {
        const AssetRecord& record = source.Record;
        // The layout must come from the record, as the blank page says nothing about the sprite's
        // measures.
        if (record.Kind == AssetKind::Sprite)
            return std::make_unique<Sprite>(record.Name, _blankPage, record.Layout);
        return MakeAsset(record.Kind, record.Name, DecodeAsset(record.Kind, record.Name, source.Bytes), *this);
    }

    std::unique_ptr<Asset> ReadMarkup(Entry& entry)
    {
        AssetRecord& record = entry.Source.Record;
        Markup expanded = Expanded(*entry.Source.Markup);
        // The text is taken before the expanded markup is moved into the reading below. From here
        // on the asset's bytes have the nested templates written out.
        entry.Source.Bytes = expanded.ToXml();

        _reading.push_back({&entry});
        std::unique_ptr<Asset> asset = MakeAsset(record.Kind, record.Name, std::move(expanded), *this);
        record.Dependencies.assign(_reading.back().Needs.begin(), _reading.back().Needs.end());
        // The entry is still on the stack here, so a lead back to this template is passed over
        // instead of being read again.
        if (record.Kind == AssetKind::Template)
            record.Leads = LeadsOf(record.Address, static_cast<Template&>(*asset).Root());
        _reading.pop_back();

        // Comes after the needs and leads have been read, which gives them the lower positions.
        Append(entry);
        return asset;
    }

    std::vector<Entry> _entries;
    std::map<std::pair<AssetKind, std::string_view>, Entry*> _byName;
    std::vector<Entry*> _order;
    std::vector<Reading> _reading;

    /// Nothing is drawn here, so a sprite needs only its measures.
    std::shared_ptr<Texture> _blankPage = std::make_shared<Texture>(Vector2Int{1, 1}, PixelFormat::Rgba);
};
}

std::vector<SourceAsset> Link(std::vector<SourceAsset> assets)
{
    return Linker{std::move(assets)}.Link();
}

void LinkOutsider(std::vector<SourceAsset> assets, const Markup& markup, const std::function<void(Node&)>& use)
{
    Linker linker{std::move(assets)};
    // The node tree is destroyed when this statement ends, and the linker soon after, so the
    // callback must not keep the node.
    use(*linker.ReadOutsider(markup));
}
}
