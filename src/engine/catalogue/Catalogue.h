#pragma once

#include "engine/catalogue/AssetSelection.h"
#include "engine/catalogue/CatalogueError.h"
#include "engine/catalogue/Operation.h"

#include <functional>
#include <optional>

namespace Vasker::Engine
{
struct CatalogueOptions;
class FrameLoop;
class IDevice;
class Node;
class SceneManager;
class SceneTemplate;
class Sprite;
class Texture;

/// The packed content. An asset, and all that it refers to, stays loaded while a handle holds it:
///
///     const Operation<Ref<Template>> window = assets.Load<Template>("WindowShop");
///     Instantiate((co_await window)->Root(), parent);
///
/// Starting an operation never throws. Keys that find nothing, a failed download, and a catalogue or bundle that is
/// missing or damaged all give a failed operation. Where a class of asset is asked for, Asset means any kind.
class Catalogue
{
public:
    Catalogue(const CatalogueOptions& options, FrameLoop& frames, IDevice& device, SceneManager& scenes);

    /// Releases every operation.
    ~Catalogue();

    /// Done at once. Here, finding nothing is no failure.
    Operation<std::vector<AssetLocation>> Locate(const AssetSelection& selection, std::optional<AssetKind> kind = {});

    /// The bytes that would have to be downloaded to load these assets.
    Operation<std::int64_t> DownloadSize(const AssetSelection& selection);

    /// Brings those bytes into the cache, and loads nothing.
    OperationHandle DownloadDependencies(const AssetSelection& selection);

    /// The first asset of that kind.
    template <std::derived_from<Asset> T>
    Operation<Ref<T>> Load(const AssetSelection& selection)
    {
        return Operation<Ref<T>>{
            StartLoad(selection, KindOf<T>(), Extent::First, [](const Assets& assets) { return Cast<T>(assets[0]); })};
    }

    /// Every asset of that kind, or none if one fails. `onLoaded` gets each just before the completion.
    template <std::derived_from<Asset> T>
    Operation<std::vector<Ref<T>>> LoadAll(const AssetSelection& selection, std::function<void(Ref<T>)> onLoaded = {})
    {
        return Operation<std::vector<Ref<T>>>{StartLoad(selection, KindOf<T>(), Extent::All, ListOf(onLoaded))};
    }

    /// All the sprites of the drawing that the first sprite comes from.
    Operation<std::vector<Ref<Sprite>>> LoadSheet(const AssetSelection& selection);

    /// A copy of the first template, in the local space of `parent`. Releasing the handle destroys it.
    Operation<Ref<Node>> Instantiate(const AssetSelection& selection, Ref<Node> parent);

    /// Replaces the active scene by one that holds its own assets. Ending the task before then calls it off.
    Task<> LoadScene(std::string address);

    /// The same with a template asked for earlier, which the scene then holds. One that has come already opens the
    /// scene between this frame and the next, where asking for it anew would take a frame more.
    Task<> LoadScene(Operation<Ref<SceneTemplate>> layout);

    /// The same at once, which is allowed only between frames. Throws any failure.
    void OpenScene(std::string address);

    /// A built-in resource by its path without extension, loaded at once and for good. Empty when there is none.
    /// Throws when the content is damaged.
    template <std::derived_from<Asset> T>
    Ref<T> Resource(std::string_view path)
    {
        return LoadResource(path, T::Kind).template As<T>();
    }

    /// One that the game cannot do without. Throws when there is none.
    template <std::derived_from<Asset> T>
    T& RequiredResource(std::string_view path)
    {
        const Ref<T> found = Resource<T>(path);
        if (!found)
            throw CatalogueError{"The content has no resource \"" + std::string{path} + "\""};
        return *found;
    }

    /// The root of such a template.
    Node& RequiredPrefab(std::string_view path);

    /// Is given each texture as soon as a page of it has come, so that GL takes it while the others load.
    void OnNewPixels(std::function<void(const std::shared_ptr<Texture>&)> take);

    /// Gives `step` the frame thread's time where it would wait for the workers, as OperationQueue::OnSpareTime says.
    void OnSpareTime(std::function<bool()> step);

    /// The memory that loaded assets take, in main memory or in textures.
    std::size_t ResidentBytes() const;

private:
    struct Parts;
    using Assets = std::vector<Ref<Asset>>;
    using MakeResult = std::function<std::any(const Assets&)>;

    enum class Extent
    {
        First,
        SheetOfFirst,
        All
    };

    template <class T>
    static std::optional<AssetKind> KindOf()
    {
        if constexpr (std::same_as<T, Asset>)
            return std::nullopt;
        else
            return T::Kind;
    }

    /// Data assets are one kind with many classes.
    template <class T>
    static Ref<T> Cast(const Ref<Asset>& asset)
    {
        const Ref<T> cast = asset.As<T>();
        if (!cast)
            throw CatalogueError{"The asset \"" + asset->Name() + "\" is of another class"};
        return cast;
    }

    template <class T>
    static MakeResult ListOf(std::function<void(Ref<T>)> onLoaded)
    {
        return [onLoaded = std::move(onLoaded)](const Assets& assets) {
            std::vector<Ref<T>> list;
            for (const Ref<Asset>& asset : assets)
            {
                list.push_back(Cast<T>(asset));
                if (onLoaded)
                    onLoaded(list.back());
            }
            return list;
        };
    }

    std::shared_ptr<OperationState> StartLoad(const AssetSelection& selection, std::optional<AssetKind> kind,
                                              Extent extent, MakeResult makeResult);
    Ref<Asset> LoadResource(std::string_view path, AssetKind kind);

    SceneManager& _scenes;
    std::unique_ptr<Parts> _parts;
};
}
