#pragma once

#include "engine/Engine.h"
#include "engine/base/Asset.h"
#include "engine/base/LiveCounts.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace Vasker::Engine
{
/// An engine on a simulated device. A test fails if it logs an error that it did not take, or if anything is still
/// alive once the engine has gone.
class EngineTest : public testing::Test, protected IAssetResolver
{
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunFor(Seconds duration);

    Scene& ActiveScene() const { return TheEngine->Scenes().Active(); }

    /// Keeps an asset for the test's templates to name.
    template <class T>
    Ref<T> AddAsset(std::unique_ptr<T> asset)
    {
        const Ref<T> added = asset.get();
        _assets[{T::Kind, added->Name()}] = std::move(asset);
        return added;
    }

    void ReleaseAsset(AssetKind kind, const std::string& name) { _assets.erase({kind, name}); }

    /// The sleeping tree that `xml` describes.
    std::unique_ptr<Node> Read(std::string_view xml);

    /// The same as a live root of the active scene.
    Ref<Node> Build(std::string_view xml);

    /// Replaces the active scene by the one that a <Scene> describes.
    void OpenScene(std::string_view xml, std::string name = "Test");

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// What was added, and the default font.
    Ref<Asset> Find(AssetKind kind, std::string_view name) override;

    SimulatedDevice Device;
    std::unique_ptr<Engine> TheEngine;

    /// Ends before the engine does.
    CompositeDisposable Scope;

private:
    LiveCounts _liveBefore = Live;
    std::map<std::pair<AssetKind, std::string>, std::unique_ptr<Asset>> _assets;
    std::vector<std::string> _errors;
    Subscription _listening;
};
}
