/*
 * Collects the item holder configs from an episode's node tree on first request and keeps the list
 * for later ones.
 */
#include "data/episodes/EpisodeConfig.h"

#include "data/episodes/IItemViewContainer.h"
#include "engine/scene/Node.h"

namespace Vasker::Data
{
namespace
{
bool IsTopLevel(const IItemViewContainer& container)
{
    // The search starts at the parent, so that a container isn't taken for its own ancestor.
    // Containers nested in another are left out of the list.
    const Node* parent = container.Transform().Parent();
    return !parent || !parent->GetComponentInParent<IItemViewContainer>();
}

IEpisodeConfig::ItemHolderConfigs ReadConfigs(Node& root)
{
    IEpisodeConfig::ItemHolderConfigs configs;
    for (const Ref<IItemViewContainer>& container : root.GetComponentsInChildren<IItemViewContainer>())
    {
        if (IsTopLevel(*container))
            configs.push_back(container->ItemHolderConfig());
    }
    return configs;
}
}

EpisodeConfig::EpisodeConfig(Node& root) : _root{&root} {}

const IEpisodeConfig::ItemHolderConfigs& EpisodeConfig::AllItemHolderConfigs() const
{
    // An empty list counts as read too, and later changes to the tree aren't picked up.
    if (!_configs)
        _configs = ReadConfigs(*_root);
    return *_configs;
}

std::shared_ptr<IEpisodeConfig> EpisodeConfigFactory::CreateFromEpisodePrefab(Node& root) const
{
    return std::make_shared<EpisodeConfig>(root);
}
}
