/*
 * Turns the game's requests into operations. Each request gives Parts::Start a function that
 * selects assets and returns a plan: a task that does the work and, for loads and downloads, a
 * function that reports progress. The task ends in a Finish, a closure that yields the result and,
 * for loaded assets, also holds them. The blocking calls start the same operations and wait for
 * them, two of them hurrying the workers meanwhile. Parts owns the index, the workers, the stores
 * and the queue, which refer to one another.
 */
#include "engine/catalogue/Catalogue.h"

#include "engine/base/EnumNames.h"
#include "engine/catalogue/AssetLocator.h"
#include "engine/catalogue/AssetStore.h"
#include "engine/catalogue/CatalogueReading.h"
#include "engine/catalogue/OperationQueue.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Vasker::Engine
{
namespace
{
using Finish = OperationState::Finish;
using Plan = OperationState::Plan;

/// The reading that was begun for it, if any.
std::unique_ptr<const ReadCatalogue> CatalogueOf(const CatalogueOptions& options)
{
    // Without a reading begun earlier, the catalogue is read here and now.
    if (!options.Reading)
        return std::make_unique<const ReadCatalogue>(options.ContentFolder);
    if (options.Reading->ContentFolder() != options.ContentFolder)
        throw std::invalid_argument{"The catalogue that was read is of another folder"};
    return options.Reading->Take();
}

std::string Describe(const AssetSelection& selection)
{
    if (const auto* keys = std::get_if<AssetSelection::Keys>(&selection.Source))
        return fmt::format("{}", fmt::join(keys->Names, ", "));

    std::vector<std::string_view> keys;
    for (const AssetLocation& location : std::get<std::vector<AssetLocation>>(selection.Source))
        keys.push_back(location.PrimaryKey);
    return fmt::format("{}", fmt::join(keys, ", "));
}

[[noreturn]] void ThrowNotFound(const AssetSelection& selection, std::optional<AssetKind> kind)
{
    throw CatalogueError{
        fmt::format("There is no {} under \"{}\"", kind ? NameOf(*kind) : "asset", Describe(selection))};
}

std::vector<std::size_t> EntriesOf(const std::vector<AssetLocation>& locations)
{
    std::vector<std::size_t> entries;
    for (const AssetLocation& location : locations)
        entries.push_back(location.Entry);
    return entries;
}

// Being a coroutine, it keeps the exception in its task for whoever awaits it, instead of throwing
// at the caller. The co_return is not reached, but it is what makes this a coroutine.
Task<Finish> Fail(std::exception_ptr failure)
{
    std::rethrow_exception(failure);
    co_return nullptr;
}

Task<Finish> Give(std::any result)
{
    co_return [result] { return result; };
}

// Work without a value leaves the std::any empty. Otherwise it holds exactly a T, so T must be the
// type that the Operation around it expects.
template <class T>
Task<Finish> GiveResultOf(Task<T> work)
{
    std::any result;
    if constexpr (std::is_void_v<T>)
        co_await std::move(work);
    else
        result = co_await std::move(work);
    co_return [result] { return result; };
}

// Starts all the loads at once and then waits for them in order. The closure it returns captures
// `held`, so the assets live at least as long as the closure does. `makeResult` runs when that
// closure is called, not when the loading ends.
Task<Finish> LoadAssets(AssetStore& store, std::vector<std::size_t> entries,
                        std::function<std::any(const std::vector<Ref<Asset>>&)> makeResult)
{
    const std::vector<std::shared_ptr<AssetStore::Loading>> held = store.Load(entries);

    std::vector<Ref<Asset>> assets;
    for (const auto& loading : held)
    {
        co_await loading->Wait();
        assets.emplace_back(loading->Value()->Made.get());
    }
    co_return [held, assets, makeResult] { return makeResult(assets); };
}

// Ties an operation to the life of a subscription. A scene given one thereby decides how long its
// layout stays loaded.
Subscription HoldOf(OperationHandle operation)
{
    return Subscription::OnDispose([operation] { operation.Release(); });
}
}

// The order of the members matters. The index comes first because the stores refer to it, then the
// workers, then each store after those it uses. The queue is last, so it is destroyed before the
// stores that its tasks work with.
struct Catalogue::Parts
{
    Parts(const CatalogueOptions& options, FrameLoop& frames, IDevice& device)
        : Read{CatalogueOf(options)}, Bundles{Read->Index, options, Threads, device.Http()},
          Pages{Read->Index, Bundles, Threads, frames, device.Display(), options.SkipsUnseenLevels},
          Operations{frames, device, Threads}
    {
    }

    // A catalogue that couldn't be read can still be constructed. Its problem is thrown by each
    // lookup instead, and Start turns that into a failed operation.
    const AssetLocator& Locator() const
    {
        if (!Read->Problem.empty())
            throw CatalogueError{Read->Problem};
        return Read->Locator;
    }

    /// Keys must find something, while a list of locations may be empty.
    std::vector<AssetLocation> Select(const AssetSelection& selection, std::optional<AssetKind> kind) const
    {
        std::vector<AssetLocation> found = Locator().Find(selection, kind);
        if (found.empty() && std::holds_alternative<AssetSelection::Keys>(selection.Source))
            ThrowNotFound(selection, kind);
        return found;
    }

    BundleStore::Bundles RemoteBundlesOf(const AssetSelection& selection) const
    {
        return Store.RemoteBundlesOf(EntriesOf(Select(selection, {})));
    }

    // The function reads the counts anew at each call. It captures `this`, so it must not be
    // called once Parts is gone.
    std::function<DownloadStatus()> ProgressOf(BundleStore::Bundles bundles) const
    {
        return [this, bundles = std::move(bundles)] { return Bundles.Progress(bundles); };
    }

    /// A failure of `makePlan` becomes the operation's.
    std::shared_ptr<OperationState> Start(const AssetSelection& selection, const std::function<Plan()>& makePlan)
    {
        // `makePlan` runs before Start returns, so callers may capture their arguments by
        // reference in it. What the plan's task and closures keep must be held by value, since
        // they run on after the call.
        try
        {
            return Operations.Add(Describe(selection), makePlan());
        }
        catch (...)
        {
            return Operations.Add(Describe(selection), {Fail(std::current_exception())});
        }
    }

    const std::unique_ptr<const ReadCatalogue> Read;
    Workers Threads;
    BundleStore Bundles;
    PageStore Pages;
    AssetStore Store{Read->Index, Bundles, Pages, Threads};
    // By entry, the operations of the resources loaded so far. Keeping them here keeps those
    // assets loaded.
    std::map<std::size_t, Operation<Ref<Asset>>> Resources;
    OperationQueue Operations;
};

Catalogue::Catalogue(const CatalogueOptions& options, FrameLoop& frames, IDevice& device, SceneManager& scenes)
    : _scenes{scenes}, _parts{std::make_unique<Parts>(options, frames, device)}
{
}

Catalogue::~Catalogue() = default;

Operation<std::vector<AssetLocation>> Catalogue::Locate(const AssetSelection& selection, std::optional<AssetKind> kind)
{
    // Uses Find and not Select, so keys that match nothing give an empty list and not a failure.
    const Operation<std::vector<AssetLocation>> operation{
        _parts->Start(selection, [&] { return Plan{Give(_parts->Locator().Find(selection, kind))}; })};
    operation.WaitForCompletion();
    return operation;
}

Operation<std::int64_t> Catalogue::DownloadSize(const AssetSelection& selection)
{
    return Operation<std::int64_t>{_parts->Start(selection, [&] {
        return Plan{GiveResultOf(_parts->Bundles.MissingBytes(_parts->RemoteBundlesOf(selection)))};
    })};
}

OperationHandle Catalogue::DownloadDependencies(const AssetSelection& selection)
{
    return OperationHandle{_parts->Start(selection, [&] {
        // The remote bundles are found while the plan is made, so an unknown key fails the
        // operation before anything is downloaded.
        const BundleStore::Bundles bundles = _parts->RemoteBundlesOf(selection);
        return Plan{GiveResultOf(_parts->Bundles.Download(bundles)), _parts->ProgressOf(bundles)};
    })};
}

Operation<std::vector<Ref<Sprite>>> Catalogue::LoadSheet(const AssetSelection& selection)
{
    return Operation<std::vector<Ref<Sprite>>>{
        StartLoad(selection, Sprite::Kind, Extent::SheetOfFirst, ListOf<Sprite>({}))};
}

Operation<Ref<Node>> Catalogue::Instantiate(const AssetSelection& selection, Ref<Node> parent)
{
    // The closure below is copied along with its std::function, and all the copies share this one
    // subscription. The instance is therefore destroyed once, when the last copy goes, and not
    // with the first.
    const auto instanceLife = std::make_shared<Subscription>();
    return Operation<Ref<Node>>{
        StartLoad(selection, Template::Kind, Extent::First, [parent, instanceLife](const Assets& assets) {
            // `parent` is dereferenced only when the template is loaded, so it must still exist
            // then.
            const Ref<Node> instance = Scene::Instantiate(Cast<Template>(assets[0])->Root(), *parent);
            *instanceLife = Subscription::OnDispose([instance] {
                // The instance may have been destroyed by other means in the meantime.
                if (instance)
                    instance->Destroy();
            });
            return instance;
        })};
}

Task<> Catalogue::LoadScene(std::string address)
{
    return LoadScene(Load<SceneTemplate>(address));
}

// The scene manager gets the hold along with the layout, so the layout isn't released when this
// coroutine ends.
Task<> Catalogue::LoadScene(Operation<Ref<SceneTemplate>> layout)
{
    co_await _scenes.Load(co_await layout, HoldOf(layout));
}

void Catalogue::OpenScene(std::string address)
{
    // Lasts until the function returns, and so covers the whole wait.
    const Subscription hurry = _parts->Threads.Hurry();
    const Operation<Ref<SceneTemplate>> layout = Load<SceneTemplate>(address);
    layout.WaitForCompletion();
    _scenes.Open(*layout.Result(), HoldOf(layout));
}

Node& Catalogue::RequiredPrefab(std::string_view path)
{
    return RequiredResource<Template>(path).Root();
}

void Catalogue::OnNewPixels(std::function<void(const std::shared_ptr<Texture>&)> take)
{
    _parts->Pages.OnNewPixels(std::move(take));
}

void Catalogue::OnSpareTime(std::function<bool()> step)
{
    _parts->Operations.OnSpareTime(std::move(step));
}

std::size_t Catalogue::ResidentBytes() const
{
    return _parts->Store.ResidentBytes();
}

std::shared_ptr<OperationState> Catalogue::StartLoad(const AssetSelection& selection, std::optional<AssetKind> kind,
                                                     Extent extent, MakeResult makeResult)
{
    return _parts->Start(selection, [&] {
        std::vector<AssetLocation> found = _parts->Select(selection, kind);
        if (extent != Extent::All)
        {
            // Select lets an empty list of locations pass, but the first of nothing can't be
            // taken.
            if (found.empty())
                ThrowNotFound(selection, kind);
            // If the selection finds sprites 7 and 9, First loads 7 alone. SheetOfFirst loads
            // every sprite of 7's sheet, also those that the selection didn't find, and leaves out
            // 9 if it is of another sheet.
            found = extent == Extent::First ? std::vector{found[0]} : _parts->Locator().FindSheetOf(found[0]);
        }

        const std::vector<std::size_t> entries = EntriesOf(found);
        return Plan{LoadAssets(_parts->Store, entries, std::move(makeResult)),
                    _parts->ProgressOf(_parts->Store.RemoteBundlesOf(entries))};
    });
}

// Gives null if there is no built-in asset of that path and kind, and otherwise blocks until it is
// loaded.
Ref<Asset> Catalogue::LoadResource(std::string_view path, AssetKind kind)
{
    const std::optional<AssetLocation> location = _parts->Locator().FindBuiltIn(path, kind);
    if (!location)
        return nullptr;

    const Subscription hurry = _parts->Threads.Hurry();
    const Operation<Ref<Asset>> resource = Load<Asset>(*location);
    resource.WaitForCompletion();
    const Ref<Asset> asset = resource.Result();
    // Holds the asset after the local operation is gone. For a resource that was asked for before,
    // the first operation stays and this one is dropped.
    _parts->Resources.try_emplace(location->Entry, resource);
    return asset;
}
}
