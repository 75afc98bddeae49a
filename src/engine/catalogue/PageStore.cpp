#include "engine/catalogue/PageStore.h"

#include "engine/async/FrameLoop.h"
#include "engine/async/WhenAll.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Display.h"
#include "engine/render/Blocks.h"

#include <numbers>

namespace Vasker::Engine
{
namespace
{
/// The longest side of a texture on desktops and on recent phones.
constexpr int TallestStack = 16384;

/// Of a page's finest level that is loaded, in bytes as GL takes them, unpacked at a time. Beside a page that is as
/// large as its texture in GL, all of it at once would double its memory while it loads. Each band waits its turn among
/// the workers' jobs, so fewer of them load a page sooner.
constexpr std::size_t MostBandBytes = 4 << 20;

/// How many rows of its finest level go in each band, but for the last: whole rows of what is stored, in bytes of the
/// format that GL takes.
int BandRows(const Pixels& stored, PixelFormat format)
{
    const int step = Texture::BandStep(stored);
    const std::size_t stepBytes = Pixels{.Size = {stored.Size.x, step}, .Format = format}.LevelBytes(0);
    return std::max(1, static_cast<int>(MostBandBytes / stepBytes)) * step;
}

/// Of the bands that are being unpacked or wait for GL, in bytes with all their levels. A software GL fills a new
/// texture before it returns, which can hold the frame thread for tens of milliseconds, and the workers would meanwhile
/// unpack a band of every page of a scene. Three whole bands at once keep up with the page that has the most left,
/// which goes first, as it is the last to be done.
constexpr std::size_t MostBytesInFlight = 4 * MostBandBytes;
}

struct PageStore::Unpacking
{
    /// Keeps the bundle open.
    std::shared_ptr<BundleStore::Opening> Bundle;
    std::shared_ptr<BundleFile> File;
    std::string Member;
    int Skipped = 0;
    /// Of the levels that it loads, as they are stored.
    Pixels Shape;
    /// Where GL cannot keep the blocks in which they are stored, they are unpacked to Rgba as they are read.
    PixelFormat Format = PixelFormat::Rgba;
    /// Opened by the first job.
    std::optional<BundleFile::Frames> Frames;
};

PageStore::PageStore(const CatalogueIndex& index, BundleStore& bundles, Workers& workers, FrameLoop& frames,
                     const IDisplay& display, bool skipsUnseenLevels)
    : _index{index}, _bundles{bundles}, _workers{workers}, _display{display}, _skipsUnseenLevels{skipsUnseenLevels},
      _screenHeight{display.Size().y}, _stacksByPage(index.Pages.size()), _bandRoom{MostBytesInFlight},
      _following{frames.On(FramePhase::Input, [this] { FollowScreen(); })}
{
}

std::shared_ptr<PageStore::Loading> PageStore::Load(std::size_t page)
{
    return Loading::Join(_stacksByPage[page], [&] { return MakeStack({{page, 0}}); });
}

std::vector<std::shared_ptr<PageStore::Loading>> PageStore::LoadTogether(const std::set<std::size_t>& pages)
{
    // The pages of a stack agree in their width, their format, their levels and how many of those are skipped.
    std::map<std::array<int, 4>, std::vector<PageTops>> plans;
    for (const std::size_t page : pages)
    {
        const PageRecord& record = _index.Pages[page];
        const std::shared_ptr<Loading> existing = _stacksByPage[page].lock();
        if (!record.IsStackable || (existing && !existing->HasFailed()))
            continue;

        std::vector<PageTops>& alike =
            plans[{record.Size.x, static_cast<int>(record.Format), record.Levels, LevelsToSkip({{page, 0}})}];
        if (alike.empty() || HeightOf(alike.back()) + record.Size.y > TallestStack)
            alike.emplace_back();
        alike.back().emplace(page, HeightOf(alike.back()));
    }

    std::vector<std::shared_ptr<Loading>> stacks;
    for (const auto& [kind, alike] : plans)
    {
        for (const PageTops& tops : alike)
        {
            stacks.push_back(std::make_shared<Loading>(MakeStack(tops)));
            for (const auto& [page, top] : tops)
                _stacksByPage[page] = stacks.back();
        }
    }
    return stacks;
}

std::size_t PageStore::ResidentBytes() const
{
    std::size_t bytes = 0;
    for (const Stack* stack : LoadedStacks())
        bytes += stack->Picture->ByteSize();
    return bytes;
}

int PageStore::HeightOf(const PageTops& tops) const
{
    int height = 0;
    for (const auto& [page, top] : tops)
        height += _index.Pages[page].Size.y;
    return height;
}

int PageStore::LevelsToSkip(const PageTops& tops) const
{
    int fewest = _skipsUnseenLevels ? std::numeric_limits<int>::max() : 0;
    for (const auto& [page, top] : tops)
    {
        // GL draws from the nearest level, so it leaves the finer of two once a pixel spans more than √2 of its texels.
        const PageRecord& record = _index.Pages[page];
        float texelsPerPixel = record.Detail / static_cast<float>(_screenHeight);
        int skipped = 0;
        for (; texelsPerPixel > std::numbers::sqrt2_v<float> && skipped + 1 < record.Levels; texelsPerPixel /= 2)
            ++skipped;
        fewest = std::min(fewest, skipped);
    }
    return fewest;
}

std::set<PageStore::Stack*> PageStore::LoadedStacks() const
{
    std::set<Stack*> stacks;
    for (const std::weak_ptr<Loading>& slot : _stacksByPage)
    {
        if (const std::shared_ptr<Loading> load = slot.lock(); load && load->Value())
            stacks.insert(load->Value());
    }
    return stacks;
}

void PageStore::FollowScreen()
{
    if (std::exchange(_screenHeight, _display.Size().y) >= _display.Size().y)
        return;
    for (Stack* stack : LoadedStacks())
    {
        if (!stack->Refining.IsRunning())
            stack->Refining = Refine(stack->Tops, stack->Picture).Detach();
    }
}

Pixels PageStore::ShapeOf(const PageTops& tops, int skipped) const
{
    const PageRecord& first = _index.Pages[tops.begin()->first];
    return {.Size = Vector2Int{first.Size.x, HeightOf(tops)} / (1 << skipped),
            .Format = IsBlocks(first.Format) && !_display.TakesBlocks() ? PixelFormat::Rgba : first.Format,
            .Levels = first.Levels - skipped};
}

Task<PageStore::Stack> PageStore::MakeStack(PageTops tops)
{
    const int skipped = LevelsToSkip(tops);
    const Pixels shape = ShapeOf(tops, skipped);
    Stack stack{tops, std::make_shared<Texture>(shape.Size, shape.Levels, skipped, shape.Format)};
    std::vector<Task<>> pages;
    for (const auto& [page, top] : tops)
        pages.push_back(FillPage(page, top, skipped, stack.Picture));
    co_await WhenAll(std::move(pages));
    // The screen may have grown meanwhile.
    stack.Refining = Refine(tops, stack.Picture).Detach();
    co_return stack;
}

Task<> PageStore::FillPage(std::size_t page, int top, int skipped, std::shared_ptr<Texture> texture)
{
    // Each band goes to GL at once, and its main memory with it, while the next unpacks and so may other pages. The
    // workers may deliver every page of a scene within one frame, so waiting for the frame's end would hold them all.
    const std::shared_ptr<Unpacking> unpacking =
        co_await StartUnpacking(_index.Pages[page], skipped, texture->Format());
    const int height = unpacking->Shape.Size.y;
    const int rows = BandRows(unpacking->Shape, unpacking->Format);
    const Vector2Int textureSize = texture->Size() / (1 << skipped);
    const auto to = [&](int from) { return Destination{textureSize, (top >> skipped) + from}; };
    std::optional<Task<Band>> next{UnpackBand(unpacking, std::min(rows, height), height, to(0))};
    for (int from = 0; from < height; from += rows)
    {
        Band band = co_await std::move(*next);
        if (const int rest = height - from - rows; rest > 0)
            next.emplace(UnpackBand(unpacking, std::min(rows, rest), rest, to(from + rows)));
        texture->Fill(std::move(band.Rows));
        HandOn(texture);
    }
}

Task<PageStore::Band> PageStore::UnpackBand(std::shared_ptr<Unpacking> unpacking, int rows, int rowsLeft,
                                            Destination to)
{
    const Pixels band{
        .Size = {unpacking->Shape.Size.x, rows}, .Format = unpacking->Format, .Levels = unpacking->Shape.Levels};
    Pixels rest = band;
    rest.Size.y = rowsLeft;
    Subscription room = co_await _bandRoom.Take(band.TotalBytes(), rest.TotalBytes());
    co_return Band{co_await UnpackRows(std::move(unpacking), rows, to), std::move(room)};
}

Task<> PageStore::Refine(PageTops tops, std::shared_ptr<Texture> texture)
{
    for (int skipped = LevelsToSkip(tops); skipped < texture->SkippedLevels(); skipped = LevelsToSkip(tops))
    {
        // All of them at once, so that the texture that is drawn never lacks a page.
        const Pixels shape = ShapeOf(tops, skipped);
        std::vector<Task<Texture::Band>> unpacking;
        for (const auto& [page, top] : tops)
            unpacking.push_back(
                UnpackPage(_index.Pages[page], skipped, texture->Format(), {shape.Size, top >> skipped}));
        std::vector<Texture::Band> pages = co_await WhenAll(std::move(unpacking));

        texture->Reshape(shape.Size, shape.Levels, skipped);
        for (Texture::Band& page : pages)
            texture->Fill(std::move(page));
        HandOn(texture);
    }
}

Task<Texture::Band> PageStore::UnpackPage(const PageRecord& page, int skipped, PixelFormat format, Destination to)
{
    const std::shared_ptr<Unpacking> unpacking = co_await StartUnpacking(page, skipped, format);
    co_return co_await UnpackRows(unpacking, unpacking->Shape.Size.y, to);
}

Task<std::shared_ptr<PageStore::Unpacking>> PageStore::StartUnpacking(const PageRecord& page, int skipped,
                                                                      PixelFormat format)
{
    auto unpacking = std::make_shared<Unpacking>(Unpacking{
        .Bundle = _bundles.Open(page.Member.Bundle),
        .Member = page.Member.Name,
        .Skipped = skipped,
        .Shape = {.Size = page.Size / (1 << skipped), .Format = page.Format, .Levels = page.Levels - skipped},
        .Format = format,
    });
    co_await unpacking->Bundle->Wait();
    unpacking->File = *unpacking->Bundle->Value();
    co_return unpacking;
}

Task<Texture::Band> PageStore::UnpackRows(std::shared_ptr<Unpacking> unpacking, int rows, Destination to)
{
    // One job at a time reads the frames, as each waits for the last.
    co_return co_await _workers.Run([unpacking, rows, to] {
        Pixels pixels{.Size = {unpacking->Shape.Size.x, rows},
                      .Format = unpacking->Shape.Format,
                      .Levels = unpacking->Shape.Levels};
        if (!unpacking->Frames)
        {
            std::vector<std::size_t> sizes;
            for (int level = 0; level < pixels.Levels; ++level)
                sizes.push_back(unpacking->Shape.LevelBytes(level));
            unpacking->Frames = unpacking->File->OpenFrames(unpacking->Member, unpacking->Skipped, sizes);
        }

        pixels.Bytes = AllocateBytes(pixels.TotalBytes());
        std::vector<std::span<std::uint8_t>> levels;
        std::span<std::uint8_t> rest{pixels.Bytes};
        for (int level = 0; level < pixels.Levels; rest = rest.subspan(pixels.LevelBytes(level++)))
            levels.push_back(rest.first(pixels.LevelBytes(level)));
        unpacking->Frames->ReadInto(levels);
        Texture::Band band{to.Top, unpacking->Format != pixels.Format ? Unblock(pixels) : std::move(pixels)};
        band.MeasureCoverage(to.TextureSize);
        return band;
    });
}

void PageStore::HandOn(const std::shared_ptr<Texture>& texture) const
{
    if (_takeNewPixels)
        _takeNewPixels(texture);
}
}
