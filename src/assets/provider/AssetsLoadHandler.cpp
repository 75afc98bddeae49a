/*
 * Turns load requests into catalogue operations and wraps their handles into one set for the
 * caller. Asynchronous requests are sorted first: each sprite sheet loads alone, while the sprites
 * form one group and everything else another. A synchronous request must name a single asset. Both
 * ways look up locations and then load from them, and a failed step is logged and gives a null
 * wrapper.
 */
#include "assets/provider/AssetsLoadHandler.h"

#include "assets/catalogue/IAssetCatalogWrapper.h"
#include "assets/provider/AssetsHolder.h"
#include "engine/async/WhenAll.h"
#include "engine/base/FullTypeName.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vasker::Assets
{
namespace
{
constexpr std::string_view NoLocations = "No resource locations found ";
constexpr std::string_view CantLoad = "Cant load assets with labels ";

std::vector<std::string> KeysOf(const std::vector<LoadRequest>& group)
{
    std::vector<std::string> keys;
    for (const LoadRequest& request : group)
        keys.insert(keys.end(), request.Keys.begin(), request.Keys.end());
    return keys;
}

// A group loads as one operation, so all its requests hear the same fraction: at 0.4, each of 3
// requests gets 0.4. The sink owns its requests, so it may outlive the caller's group.
ProgressSink MultipleProgress(std::vector<LoadRequest> group)
{
    return [group = std::move(group)](float fraction) {
        for (const LoadRequest& request : group)
        {
            if (request.Progress)
                request.Progress(fraction);
        }
    };
}
}

Task<AsyncOperationHandles> AssetsLoadHandler::PreloadAssetsAsync(const IAssetsHolder& assetsHolder, Requests requests,
                                                                  CancellationToken token)
{
    // Taken now, because the owner may be gone after the wait.
    const std::type_info& holderClass = typeid(assetsHolder);

    auto wrappers =
        co_await SuppressCancellation(WhenAll(SetupLoadRequests(std::move(requests), token)).WithCancellation(token));
    // A cancelled wait gives no wrappers. The token is asked as well, because loads that saw the
    // cancellation may still have finished normally, with null wrappers.
    if (!wrappers || token.IsCancellationRequested())
    {
        LoggerExtension::Log(_logger, "PreloadAssetsAsync was canceled for " + TypeName(holderClass));
        co_return {};
    }

    AsyncOperationHandles handles;
    // Failed loads are null here and are passed on too, so one failure doesn't hold back the rest.
    for (Wrapper& wrapper : *wrappers)
        handles.Add(std::move(wrapper));
    co_return handles;
}

AsyncOperationHandles AssetsLoadHandler::PreloadAsset(const LoadRequest& request)
{
    AsyncOperationHandles handles;
    // A request for several assets gives an empty set.
    if (IsSingleCheck(request))
        handles.Add(request.Type == AssetType::SpriteSheet ? LoadSpriteSheetSync(request) : LoadAssetSync(request));
    return handles;
}

bool AssetsLoadHandler::IsSingleCheck(const LoadRequest& request) const
{
    if (request.IsSingle())
        return true;
    LoggerExtension::LogError(_logger, "Can load only single asset. Use PreloadAssetsAsync instead.");
    return false;
}

// With 2 sheets, 3 sprites and 4 others it returns 4 tasks: one for each sheet, one for the
// sprites and one for the rest.
auto AssetsLoadHandler::SetupLoadRequests(Requests requests, const CancellationToken& token)
    -> std::vector<Task<Wrapper>>
{
    std::vector<Task<Wrapper>> loads;
    Requests sprites;
    Requests others;
    for (LoadRequest& request : requests)
    {
        if (request.Type == AssetType::SpriteSheet)
            loads.push_back(TryPreloadSpriteSheetAssetAsync(std::move(request), token));
        else
            (request.Type == AssetType::Sprite ? sprites : others).push_back(std::move(request));
    }

    // An empty group would find no locations and be logged as an error.
    if (!sprites.empty())
        loads.push_back(TryPreloadAssetsAsync<Sprite>(std::move(sprites), token));
    if (!others.empty())
        loads.push_back(TryPreloadAssetsAsync<Asset>(std::move(others), token));
    return loads;
}

// Each request is looked up with its own type and merge mode. The joined list is empty only if no
// request matched.
auto AssetsLoadHandler::GetResourceLocations(Requests group, CancellationToken token) -> Task<Locations>
{
    std::vector<Task<Locations>> lookups;
    for (const LoadRequest& request : group)
        lookups.push_back(
            _catalog.LoadResourceLocations(request.Keys, request.GetAssetType(), request.MergeMode, token));

    // Duplicates may stay: the catalogue loads only the first of each.
    Locations all;
    for (const Locations& found : co_await WhenAll(std::move(lookups)))
        all.insert(all.end(), found.begin(), found.end());
    co_return all;
}

// T is the class that the catalogue is asked to load. The group shares one operation, so if that
// fails, all its requests fail together.
template <class T>
auto AssetsLoadHandler::TryPreloadAssetsAsync(Requests group, CancellationToken token) -> Task<Wrapper>
{
    const Locations locations = co_await GetResourceLocations(group, token);
    // Asked before the test for emptiness, since a cancelled lookup may come back empty and would
    // be logged as missing content.
    if (token.IsCancellationRequested())
        co_return nullptr;
    // Fails only when the whole group finds nothing. If 1 of 3 requests has no locations, the
    // other 2 still load and nothing is logged here.
    if (locations.empty())
        co_return Fail(NoLocations, KeysOf(group));

    const auto response = co_await _catalog.LoadAssetsAsync<T>(locations, MultipleProgress(group), {}, token);
    if (token.IsCancellationRequested())
        co_return nullptr;
    if (!response.IsLoaded)
        co_return Fail(CantLoad, KeysOf(group));
    co_return std::make_unique<AsyncOperationHandleWrapper<std::vector<Ref<T>>>>(response.Handler);
}

auto AssetsLoadHandler::TryPreloadSpriteSheetAssetAsync(LoadRequest request, CancellationToken token) -> Task<Wrapper>
{
    const Locations locations = co_await _catalog.LoadResourceLocations(request.LabelOrAddress(), Sprite::Kind, token);
    if (token.IsCancellationRequested())
        co_return nullptr;
    if (locations.empty())
        co_return Fail(NoLocations, {request.LabelOrAddress()});

    // One request stands for one sheet, so further locations are ignored.
    const auto response = co_await _catalog.LoadSheetAsync(locations.front(), request.Progress, token);
    if (token.IsCancellationRequested())
        co_return nullptr;
    if (!response.IsLoaded)
        co_return Fail(fmt::format("Cant load assets of type {} with labels ", FullTypeName(typeid(Sprite))),
                       request.Keys);
    co_return std::make_unique<SpriteSheetAsyncOperationHandle>(response.Handler, request.LabelOrAddress());
}

auto AssetsLoadHandler::LoadSpriteSheetSync(const LoadRequest& request) -> Wrapper
{
    const Locations locations = _catalog.LoadResourceLocationsSync(request.LabelOrAddress(), Sprite::Kind);
    if (locations.empty())
        return Fail(NoLocations, request.Keys);

    const auto response = _catalog.LoadSheet(locations.front());
    if (!response.IsLoaded)
        return Fail("Cant load assets of type SpriteSheet with labels ", request.Keys);
    // LoadSheet takes no sink, so the end is reported here, and only after a success.
    if (request.Progress)
        request.Progress(1);
    return std::make_unique<SpriteSheetAsyncOperationHandle>(response.Handler, request.LabelOrAddress());
}

auto AssetsLoadHandler::LoadAssetSync(const LoadRequest& request) -> Wrapper
{
    const Locations locations = _catalog.LoadResourceLocationsSync(request.LabelOrAddress(), {});
    if (locations.empty())
        return Fail(NoLocations, request.Keys);

    // The request's type rules nothing out. It only chooses among assets that share the key.
    const auto ofItsKind = std::ranges::find(locations, request.GetAssetType(), &AssetLocation::Kind);
    // If a template and a sprite share a key, a request for a sprite gets the sprite. A request
    // for audio matches neither and gets the first location.
    const auto response = _catalog.LoadAsset<Asset>(ofItsKind != locations.end() ? *ofItsKind : locations.front());
    if (!response.IsLoaded)
        return Fail(CantLoad, request.Keys);
    return std::make_unique<AsyncOperationHandleWrapperObject>(response.Handler);
}

// Returns null so that a caller can log and leave in one statement. Keys "a" and "b" are written
// as "a,b".
auto AssetsLoadHandler::Fail(std::string_view problem, const std::vector<std::string>& keys) const -> Wrapper
{
    LoggerExtension::LogError(_logger, fmt::format("{}{}", problem, fmt::join(keys, ",")));
    return nullptr;
}
}
