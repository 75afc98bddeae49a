#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Container.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
class IAssetsLoadRequestsContainer
{
public:
    virtual ~IAssetsLoadRequestsContainer() = default;

    virtual void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const = 0;
};

/// Base of the owners of everything under one label. What fails to load is logged, and only leaves fewer assets.
class AssetsLoaderBase : public virtual IAssetsHolder
{
public:
    /// Asks for a label's clips, templates, sprites and data assets.
    class MultipleAssetsLoadRequestsContainer final : public IAssetsLoadRequestsContainer
    {
    public:
        explicit MultipleAssetsLoadRequestsContainer(std::string label) : _label{std::move(label)} {}

        void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const override;

    private:
        std::string _label;
    };

    const std::string& MultipleAssetsLabel() const { return _label; }

protected:
    AssetsLoaderBase(std::string label, Container& container, IAssetsProvider& assets);

    Task<> PreloadAllAssets(CancellationToken token = {});

    void AddAssetsLoadRequestsContainer(std::unique_ptr<IAssetsLoadRequestsContainer> requests);

    template <std::derived_from<IAssetsLoadRequestsContainer> T>
    void AddAssetsLoadRequestsContainer()
    {
        AddAssetsLoadRequestsContainer(Services.Create<T>());
    }

    Container& Services;
    IAssetsProvider& Provider;

private:
    std::string _label;
    std::vector<std::unique_ptr<IAssetsLoadRequestsContainer>> _requestContainers;
};
}
