#pragma once

#include "assets/Prelude.h"
#include "engine/async/Cancellation.h"

namespace Vasker::Assets
{
class ContentModel;

/// An owner of loaded assets. They stay until IAssetsProvider::ReleaseAll is called for it, or until it is destroyed.
/// A class that gets this base along two paths must inherit it virtually, or it would be two owners.
class IAssetsHolder
{
public:
    IAssetsHolder() = default;
    IAssetsHolder(const IAssetsHolder&) = delete;
    IAssetsHolder& operator=(const IAssetsHolder&) = delete;
    virtual ~IAssetsHolder() { AnnounceGone(); }

    /// Cancelled when this owner is destroyed, which may happen during any wait.
    CancellationToken HolderGone() const { return _gone.Token(); }

private:
    friend class AssetsHolder;

    void AnnounceGone() { _gone.Cancel(); }

    CancellationTokenSource _gone;
};

/// An owner that also knows the content models loaded for it, which a release makes NotLoaded.
class AssetsHolder : public IAssetsHolder
{
public:
    /// Earlier than the base would, so that the release still finds the models.
    ~AssetsHolder() override { AnnounceGone(); }

    /// Each once.
    std::vector<std::shared_ptr<ContentModel>> ContentModels;

protected:
    AssetsHolder() = default;
};
}
