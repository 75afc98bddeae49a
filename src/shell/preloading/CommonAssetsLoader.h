/*
 * Loads what is under the "Common" label through the shared base.
 */
#pragma once

#include "shell/preloading/AssetsLoaderBase.h"

namespace Vasker::Shell
{
/// What every scene needs. It is never released.
class ICommonAssetsLoader : public virtual IAssetsHolder
{
public:
    virtual Task<> LoadAssets() = 0;
};

class CommonAssetsLoader final : public AssetsLoaderBase, public ICommonAssetsLoader
{
public:
    CommonAssetsLoader(Container& container, IAssetsProvider& assets) : AssetsLoaderBase{"Common", container, assets} {}

    // Nothing here remembers an earlier call, so each one asks for the whole label again.
    Task<> LoadAssets() override { return PreloadAllAssets(); }
};
}
