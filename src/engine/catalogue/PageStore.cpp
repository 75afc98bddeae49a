#include "engine/catalogue/PageStore.h"

#include "engine/async/FrameLoop.h"
#include "engine/async/WhenAll.h"
#include "engine/catalogue/Compression.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Display.h"

#include <numbers>

namespace Vasker::Engine
{
namespace
{
/// The longest side of a texture on desktops and on recent phones.
constexpr int TallestStack = 16384;
}

PageStore::PageStore(const CatalogueIndex& index, BundleStore& bundles, Workers& workers, FrameLoop& frames,
                     const IDisplay& display, bool skipsUnseenLevels)
    : _index{index}, _bundles{bundles}, _workers{workers}, _display{display}, _skipsUnseenLevels{skipsUnseenLevels},
      _screenHeight{display.Size().y}, _stacksByPage(index.Pages.size()),
      _following{frames.On(FramePhase::Input, [this] { FollowScreen(); })}
{
}

std::shared_ptr<PageStore::Loading> PageStore::Load(std::size_t page)
{
    return Loading::Join(_stacksByPage[page], [&] { return MakeStack({{page, 0}}); });
}

std::vector<std::shared_ptr<PageStore::Loading>> PageStore::LoadTogether(const std::set<std::size_t>& pages)
{
    // The pages of a stack agree in their width, their levels and how many of those are skipped.
    std::map<std::array<int, 3>, std::vector<PageTops>> plans;
    for (const std::size_t page : pages)
    {
        const PageRecord& record = _index.Pages[page];
        const std::shared_ptr<Loading> existing = _stacksByPage[page].lock();
        if (!record.IsStackable || (existing && !existing->HasFailed()))
            continue;

        std::vector<PageTops>& alike = plans[{record.Size.x, record.Levels, LevelsToSkip({{page, 0}})}];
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

Task<PageStore::Stack> PageStore::MakeStack(PageTops tops)
{
    const int skipped = LevelsToSkip(tops);
    Stack stack{tops, std::make_shared<Texture>(co_await Unpack(tops, skipped), skipped)};
    _newTextures.push_back(stack.Picture);
    // The screen may have grown meanwhile.
    stack.Refining = Refine(tops, stack.Picture).Detach();
    co_return stack;
}

Task<> PageStore::Refine(PageTops tops, std::shared_ptr<Texture> texture)
{
    for (int skipped = LevelsToSkip(tops); skipped < texture->SkippedLevels(); skipped = LevelsToSkip(tops))
    {
        texture->Replace(co_await Unpack(tops, skipped), skipped);
        _newTextures.push_back(texture);
    }
}

Task<Pixels> PageStore::Unpack(PageTops tops, int skipped)
{
    const PageRecord& first = _index.Pages[tops.begin()->first];
    const auto pixels = std::make_shared<Pixels>(
        Pixels{.Size = Vector2Int{first.Size.x, HeightOf(tops)} / (1 << skipped), .Levels = first.Levels - skipped});
    pixels->Bytes = co_await _workers.Run([size = pixels->TotalBytes()] { return AllocateBytes(size); });

    std::vector<Task<>> pages;
    for (const auto& [page, top] : tops)
        pages.push_back(UnpackPage(_index.Pages[page], top, skipped, pixels));
    co_await WhenAll(std::move(pages));
    co_return std::move(*pixels);
}

Task<> PageStore::UnpackPage(const PageRecord& page, int top, int skipped, std::shared_ptr<Pixels> stack)
{
    // The page's rows in each level of the stack.
    std::vector<std::span<std::uint8_t>> targets;
    std::span<std::uint8_t> rest{stack->Bytes};
    for (int level = 0; level < stack->Levels; rest = rest.subspan(stack->LevelBytes(level++)))
    {
        const std::size_t rowBytes = stack->TexelBytes() * stack->LevelSize(level).x;
        const int halvings = skipped + level;
        targets.push_back(rest.subspan(rowBytes * (top >> halvings), rowBytes * (page.Size.y >> halvings)));
    }

    const std::shared_ptr<BundleStore::Opening> bundle = _bundles.Open(page.Member.Bundle);
    co_await bundle->Wait();
    // The job has its own share in the pixels, since it may outlast this task.
    co_await _workers.Run([file = *bundle->Value(), name = page.Member.Name, skipped, targets, stack] {
        file->ReadInto(name, skipped, targets);
    });
}
}
