/*
 * Makes assets of source files in two parallel rounds. In the first, a FileReader for each file
 * asks the manifest for its placement and turns the file into drafts, which is quick. In the
 * second, each draft's Finish does the slow part, rendering a sprite or synthesising a sound
 * through the cache. Results go into slots by index, so their order is that of the files, however
 * the threads run.
 */
#include "pack/SourceAsset.h"

#include "engine/text/Font.h"
#include "pack/BuildCache.h"
#include "pack/Parallel.h"
#include "pack/sound/PackSound.h"

#include <nlohmann/json.hpp>

namespace Vasker::Pack
{
using Engine::AssetKind;
using Engine::MarkupError;

namespace
{
/// An asset whose slow part, if it has one, is still to be done.
struct Draft
{
    // Finish does nothing unless it is set, so the second round can call it on every draft.
    SourceAsset Asset;
    std::function<void(SourceAsset&)> Finish = [](SourceAsset&) {};
};

SourceAsset Placed(AssetKind kind, const std::string& name, Engine::SourcePlace place, const Placement& placement)
{
    return {.Record = {.Kind = kind,
                       .Name = name,
                       .Address = placement.AddressOf(name),
                       .IsBuiltIn = placement.IsBuiltIn,
                       .Labels = placement.Labels},
            .Place = std::move(place),
            .Bundle = placement.Bundle,
            .IsRemote = placement.IsRemote,
            .Pages = placement.Pages};
}

// The pivot is where the drawing's origin lies in the box, as a share of its size, counted from
// Min.x and from Max.y. A box from (-20, -30) to (80, 10) has the size (100, 40) and so the pivot
// (20 / 100, 10 / 40) = (0.2, 0.25). It can lie outside 0 to 1 when the box doesn't hold the
// origin.
Engine::SpriteLayout LayoutOf(const Raster& picture, const DrawingSettings& settings)
{
    const Engine::Rect& box = picture.Box();
    const Engine::Vector2 origin = Engine::Vector2{-box.Min.x, box.Max.y} / box.Size();
    return {.Size = box.Size(),
            .Pivot = settings.IsCentred ? Engine::Vector2{0.5f} : origin,
            .Border = settings.Border,
            .IsOpaque = picture.IsOpaque()};
}

// Only checks the syntax and drops the parsed value, as ReadTable keeps the text as it was
// written.
void CheckJson(const SourceFile& file)
{
    try
    {
        std::ignore = nlohmann::json::parse(file.Text);
    }
    catch (const nlohmann::json::exception& error)
    {
        const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error);
        const std::string_view message = error.what();
        // The library counts bytes from 1 and PlaceAt from 0. Its messages begin with an
        // identifier in square brackets, which is cut off.
        throw MarkupError{file.PlaceAt(syntax ? syntax->byte - 1 : 0), message.substr(message.find("] ") + 2)};
    }
}

class FileReader
{
public:
    // The placement comes first, so a file that no rule gives a bundle fails before its content is
    // looked at.
    FileReader(const SourceFile& file, const Manifest& manifest, BuildCache& cache)
        : _file{file}, _placement{manifest.Place(file)}, _cache{cache}
    {
    }

    std::vector<Draft> Read(std::size_t fileNumber, const std::string& stylesheet) const
    {
        const std::filesystem::path extension = _file.Path.extension();
        if (extension == ".svg")
            return ReadSprites(fileNumber, stylesheet);
        if (extension == ".xml")
            return {ReadMarkup()};
        if (extension == ".json")
            return {ReadTable()};
        if (IsSoundSource(_file.Path))
            return {ReadSound()};
        throw MarkupError{_file.PlaceAt(), "no asset is made from this kind of file"};
    }

private:
    SourceAsset Whole(AssetKind kind) const { return Placed(kind, _file.Path.stem(), _file.PlaceAt(), _placement); }

    std::vector<Draft> ReadSprites(std::size_t sheet, const std::string& stylesheet) const
    {
        std::vector<Draft> drafts;
        for (const Drawing& drawing : ReadDrawings(_file, _placement.Drawings, stylesheet))
        {
            SourceAsset sprite = Placed(AssetKind::Sprite, drawing.Name, drawing.Place, _placement);
            // All sprites of one file share its number and the address that the file's own name
            // would get. For "trees.svg" under the pattern "art/{name}", the sprite "oak" has the
            // address "art/oak" and the sheet address "art/trees".
            sprite.Record.Sheet = sheet;
            sprite.Record.SheetAddress = _placement.AddressOf(_file.Path.stem().string());
            // Runs in the second round, when this reader and the list of drawings are gone. So it
            // owns a copy of the drawing and refers to the cache itself, not to the reader.
            const auto render = [drawing, &cache = _cache](SourceAsset& asset) {
                asset.Record.Layout = LayoutOf(asset.Picture.emplace(drawing, cache), drawing.Settings);
            };
            drafts.push_back({std::move(sprite), render});
        }
        return drafts;
    }

    Draft ReadMarkup() const
    {
        Engine::Markup markup = Engine::Markup::Parse(_file.Text, _file.Path);
        // Counts only if the root is a node at all; any other root makes a data asset.
        const AssetKind nodes = markup.Name == "Scene" ? AssetKind::Scene : AssetKind::Template;
        SourceAsset asset = Whole(markup.IsNode() ? nodes : AssetKind::Data);
        asset.Markup = std::move(markup);
        return {std::move(asset)};
    }

    Draft ReadTable() const
    {
        CheckJson(_file);
        SourceAsset asset = Whole(AssetKind::Text);
        asset.Bytes = _file.Text;
        return {std::move(asset)};
    }

    Draft ReadSound() const
    {
        // Refers to the caller's file and cache, which outlive both rounds, and not to this
        // reader, which doesn't.
        const auto synthesise = [&file = _file, &cache = _cache](SourceAsset& asset) {
            // The extension is part of the key, so equal bytes in two sound formats don't share a
            // result.
            const std::string inputs = file.Path.extension().string() + file.Text;
            asset.Bytes = cache.Get(Product::Sound, inputs, [&] { return PackSound(file.Path, file.Text); });
        };
        return {Whole(AssetKind::AudioClip), synthesise};
    }

    const SourceFile& _file;
    Placement _placement;
    BuildCache& _cache;
};
}

std::vector<SourceAsset> ReadAssets(const std::vector<SourceFile>& files, const Manifest& manifest,
                                    const std::string& stylesheet, BuildCache& cache)
{
    // Has its full size from the start, so each thread writes to a slot of its own and needs no
    // lock.
    std::vector<std::vector<Draft>> byFile(files.size());
    ParallelFor(files.size(), [&](std::size_t index) {
        byFile[index] = FileReader{files[index], manifest, cache}.Read(index, stylesheet);
    });

    // A second round, so that the sprites of one large sheet are shared among the cores too.
    std::vector<Draft> drafts;
    for (std::vector<Draft>& ofFile : byFile)
        std::ranges::move(ofFile, std::back_inserter(drafts));
    std::vector<SourceAsset> assets(drafts.size());
    ParallelFor(drafts.size(), [&](std::size_t index) {
        // Moved first, so that Finish works on the asset in its final place.
        assets[index] = std::move(drafts[index].Asset);
        drafts[index].Finish(assets[index]);
    });
    return assets;
}

// No manifest rule places this font, so its bundle is fixed here, and the default address pattern
// makes its address equal to its name.
SourceAsset DefaultFontAsset(const SourceFile& file)
{
    SourceAsset font = Placed(AssetKind::Font, std::string{Engine::Font::DefaultName}, file.PlaceAt(),
                              {.Bundle = "fonts", .IsBuiltIn = true});
    font.Bytes = file.Text;
    return font;
}
}
