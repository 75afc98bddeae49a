#pragma once

#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeConfig.h"
#include "engine/scene/TemplateLeads.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// What an episode's template leads to: the icons of its goals and the voices of the animals in its scene alone, since
/// each voice takes milliseconds to decode and the game has forty.
class EpisodeLeads final : public ITemplateLeads
{
public:
    /// Only of an episode: a goal or an animal also has a template of its own, which is not loaded alone.
    std::vector<Lead> Of(std::string_view address, Node& root) const override;

    static std::vector<Lead> Of(Node& root, const IEpisodeConfigFactory& configs);
};
}
