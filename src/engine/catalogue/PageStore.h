#pragma once

#include "engine/async/Budget.h"
#include "engine/catalogue/BundleStore.h"

#include <functional>
#include <map>
#include <set>

namespace Vasker::Engine
{
class FrameLoop;
class IDisplay;

/// Makes textures of the index's atlas pages, with no more detail than the screen can show.
///
/// Stackable pages that are loaded together become one texture, one below the other, so that a scene whose props come
/// from many pages is still drawn in one call. They then stay loaded until the last of them is let go.
class PageStore
{
public:
    /// The row at which each page begins, in texels of the full picture.
    using PageTops = std::map<std::size_t, int>;

    struct Stack
    {
        PageTops Tops;
        std::shared_ptr<Texture> Picture;

        /// The loading of finer levels, after the screen has grown.
        Subscription Refining;
    };

    using Loading = SharedLoad<Stack>;

    PageStore(const CatalogueIndex& index, BundleStore& bundles, Workers& workers, FrameLoop& frames,
              const IDisplay& display, bool skipsUnseenLevels);

    /// The stack that has the page, or a new one of that page alone.
    std::shared_ptr<Loading> Load(std::size_t page);

    /// Starts the stacks for those of the pages that are stackable and not loaded.
    std::vector<std::shared_ptr<Loading>> LoadTogether(const std::set<std::size_t>& pages);

    /// Is given each texture as soon as a page of it has come, so that GL can take the page and its main memory can go
    /// before the next arrives. Until one is set, the textures wait for their first draw.
    void OnNewPixels(std::function<void(const std::shared_ptr<Texture>&)> take) { _takeNewPixels = std::move(take); }
    std::size_t ResidentBytes() const;

private:
    int HeightOf(const PageTops& tops) const;
    int LevelsToSkip(const PageTops& tops) const;
    std::set<Stack*> LoadedStacks() const;
    void FollowScreen();

    /// The stack's levels that are loaded, without bytes, in the format that GL takes.
    Pixels ShapeOf(const PageTops& tops, int skipped) const;

    Task<Stack> MakeStack(PageTops tops);
    Task<> FillPage(std::size_t page, int top, int skipped, std::shared_ptr<Texture> texture);
    Task<> Refine(PageTops tops, std::shared_ptr<Texture> texture);

    /// Where rows go: the loaded size of their texture, and their first row in it.
    struct Destination
    {
        Vector2Int TextureSize;
        int Top = 0;
    };
    /// In `format`, that of its texture.
    Task<Texture::Band> UnpackPage(const PageRecord& page, int skipped, PixelFormat format, Destination to);

    /// A page that is being unpacked a band of rows at a time, by one job after another.
    struct Unpacking;
    Task<std::shared_ptr<Unpacking>> StartUnpacking(const PageRecord& page, int skipped, PixelFormat format);
    /// The next `rows` of its finest level that is loaded, with those of its other levels. The workers also measure
    /// what they cover, which would otherwise take the frame thread a few milliseconds for each large page.
    Task<Texture::Band> UnpackRows(std::shared_ptr<Unpacking> unpacking, int rows, Destination to);

    /// Rows on their way to GL, which hold their room in the budget of bands until they are let go.
    struct Band
    {
        Texture::Band Rows;
        Subscription Room;
    };
    /// The same once there is room for them. `rowsLeft` of the page, these among them, come before those of pages with
    /// fewer.
    Task<Band> UnpackBand(std::shared_ptr<Unpacking> unpacking, int rows, int rowsLeft, Destination to);
    void HandOn(const std::shared_ptr<Texture>& texture) const;

    const CatalogueIndex& _index;
    BundleStore& _bundles;
    Workers& _workers;
    const IDisplay& _display;
    bool _skipsUnseenLevels;
    int _screenHeight;
    std::vector<std::weak_ptr<Loading>> _stacksByPage;
    Budget _bandRoom;
    std::function<void(const std::shared_ptr<Texture>&)> _takeNewPixels;
    Subscription _following;
};
}
