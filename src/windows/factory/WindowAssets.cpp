/*
 * Gathers the content keys that a window needs and loads them as one content model. The model's
 * constructors fill the list from ready keys, a container or character addresses. The lifetime
 * then loads it with itself as the holder, which is what lets its Dispose release everything
 * together.
 */
#include "windows/factory/WindowAssets.h"

namespace Vasker::Windows
{
WindowAssetsModel::WindowAssetsModel(ContentID id, std::vector<ContentKeys> keys)
    : ID{std::move(id)}, Keys{std::move(keys)}
{
}

WindowAssetsModel::WindowAssetsModel(ContentID id, const IAssetsLoadRequestsContainer& loadRequestsContainer)
    : ID{std::move(id)}
{
    loadRequestsContainer.AddContentKeys(Keys);
}

WindowAssetsModel::WindowAssetsModel(ContentID id, std::span<const std::string> characterAddresses) : ID{std::move(id)}
{
    AddCharacters(characterAddresses);
}

WindowAssetsModel& WindowAssetsModel::AddCharacters(std::span<const std::string> characterAddresses)
{
    for (const std::string& address : characterAddresses)
        Keys.push_back(SpriteSheetContentKeys{{address}});
    return *this;
}

WindowAssetsLifetime::WindowAssetsLifetime(IAssetsProvider& assetsProvider, std::string windowAssetAddress,
                                           std::shared_ptr<const WindowAssetsModel> model)
    : _assetsProvider{assetsProvider}, _windowAssetAddress{std::move(windowAssetAddress)}, _model{std::move(model)}
{
}

Task<> WindowAssetsLifetime::LoadAssets(CancellationToken token)
{
    // A cancellation here gives an empty result in place of an exception, so the load is skipped
    // and the task ends normally. The caller has to check the token to tell this from success.
    const auto content = co_await SuppressCancellation(
        _assetsProvider.CreateContentModel(_windowAssetAddress, _model->Keys).WithCancellation(token));
    if (content)
        co_await _assetsProvider.LoadContentAsync(*this, *content, ContentLoadType::Local, {}, token);
}
}
