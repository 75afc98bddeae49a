#pragma once

#include "data/episodes/IEpisodeConfig.h"
#include "engine/base/Ref.h"

#include <optional>

namespace Vasker::Engine
{
class Node;
}

namespace Vasker::Data
{
/// Reads the tree when it is first asked, and needs it no longer from then on.
class EpisodeConfig final : public IEpisodeConfig
{
public:
    explicit EpisodeConfig(Node& root);

    const ItemHolderConfigs& AllItemHolderConfigs() const override;

private:
    Ref<Node> _root;
    mutable std::optional<ItemHolderConfigs> _configs;
};

class IEpisodeConfigFactory
{
public:
    virtual ~IEpisodeConfigFactory() = default;

    /// `root` is that of a loaded template, or of its copy in a scene.
    virtual std::shared_ptr<IEpisodeConfig> CreateFromEpisodePrefab(Node& root) const = 0;
};

class EpisodeConfigFactory final : public IEpisodeConfigFactory
{
public:
    std::shared_ptr<IEpisodeConfig> CreateFromEpisodePrefab(Node& root) const override;
};
}
