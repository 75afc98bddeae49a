#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/scene/Template.h"

namespace Vasker::Assets
{
inline namespace AssetsProviderExtensions
{
inline Task<> PreloadAssetsAsync(IAssetsProvider& provider, IAssetsHolder& assetsHolder, LoadRequest request,
                                 CancellationToken token = {})
{
    co_await provider.PreloadAssetsAsync(assetsHolder, {std::move(request)}, std::move(token));
}

/// The component on the root of a loaded template. Empty when there is no such template, or no such component.
template <class T>
Ref<T> GetPrefab(IAssetsProvider& provider, std::string_view name)
{
    const Ref<Template> found = provider.GetAsset<Template>(name);
    return found ? found->Root().GetComponent<T>() : nullptr;
}

/// Unlike GetAsset, it logs nothing for a data asset of another class.
template <std::derived_from<DataAsset> T>
Ref<T> GetDataAsset(IAssetsProvider& provider, std::string_view name)
{
    return provider.GetAsset<DataAsset>(name).As<T>();
}
}
}
