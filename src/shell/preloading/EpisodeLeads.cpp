/*
 * Reads an episode's template to name the other assets it needs: a sprite for each searched item
 * and a clip for each voice. A template outside the episode folder gives an empty list.
 */
#include "shell/preloading/EpisodeLeads.h"

#include "episode/items/DecorViewInteractable.h"

#include <set>

namespace Vasker::Shell
{
namespace
{
const Implementations<ITemplateLeads>::Registered<EpisodeLeads> Registration{"Episode"};
}

std::vector<ITemplateLeads::Lead> EpisodeLeads::Of(std::string_view address, Node& root) const
{
    if (!address.starts_with(EpisodeAddressProvider::Folder))
        return {};
    return Of(root, EpisodeConfigFactory{});
}

std::vector<ITemplateLeads::Lead> EpisodeLeads::Of(Node& root, const IEpisodeConfigFactory& configs)
{
    std::vector<Lead> leads;
    // An item with the ID "key" leads to the sprite "key_ui".
    for (const std::string& id : configs.CreateFromEpisodePrefab(root)->AllSearchedItemIDs())
        leads.push_back({AssetKind::Sprite, id + "_ui"});
    // Several animals may share an ID; the set leaves one lead for each voice.
    std::set<std::string> voices;
    for (const Ref<Episode::DecorViewInteractableWithSound>& animal :
         root.GetComponentsInChildren<Episode::DecorViewInteractableWithSound>(Inactive::Include))
        voices.insert(animal->ID());
    for (const std::string& voice : voices)
        leads.push_back({AssetKind::AudioClip, voice});
    return leads;
}
}
