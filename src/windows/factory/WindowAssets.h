/*
 * Describes a window's assets and ties their release to one disposable object. A model is filled
 * first and then handed to a lifetime, which only reads it.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Lifecycle.h"
#include "windows/Prelude.h"

#include <span>

namespace Vasker::Windows
{
/// Something that knows which assets it needs.
class IAssetsLoadRequestsContainer
{
public:
    virtual ~IAssetsLoadRequestsContainer() = default;

    virtual bool IsAwaitable() const { return true; }
    virtual void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const = 0;
    // WindowAssetsModel passes its own Keys, so an implementation writes straight into the model.
    virtual void AddContentKeys(std::vector<ContentKeys>& contentKeys) const = 0;
};

/// The assets that a window needs.
struct WindowAssetsModel
{
    explicit WindowAssetsModel(ContentID id, std::vector<ContentKeys> keys = {});
    WindowAssetsModel(ContentID id, const IAssetsLoadRequestsContainer& loadRequestsContainer);
    WindowAssetsModel(ContentID id, std::span<const std::string> characterAddresses);

    /// Each as a sprite sheet.
    WindowAssetsModel& AddCharacters(std::span<const std::string> characterAddresses);

    ContentID ID;
    // WindowsFactory adds the window's own address before loading, so a caller lists only what is
    // needed beside the template.
    std::vector<ContentKeys> Keys;
};

/// Owns one window's assets.
class WindowAssetsLifetime final : public AssetsHolder, public IDisposable
{
public:
    WindowAssetsLifetime(IAssetsProvider& assetsProvider, std::string windowAssetAddress,
                         std::shared_ptr<const WindowAssetsModel> model);

    /// A cancellation ends it quietly.
    Task<> LoadAssets(CancellationToken token);
    void Dispose() override { _assetsProvider.ReleaseAll(*this); }

private:
    // Used again in Dispose, so the provider has to outlive this object.
    IAssetsProvider& _assetsProvider;
    std::string _windowAssetAddress;
    // Must not be null, since LoadAssets reads the keys without a check. They are read when
    // loading starts, not when the lifetime is made.
    std::shared_ptr<const WindowAssetsModel> _model;
};
}
