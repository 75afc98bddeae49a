#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Implementations.h"
#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// What the components of a template ask the assets for by name once it is made, beyond what their fields name. Pack
/// records it with the template, so that a load of the template asks for it at once, while the pictures that the
/// template waits for are still coming. A class enters itself from its own source file:
///
///     const Implementations<ITemplateLeads>::Registered<EpisodeLeads> Registration{"Episode"};
class ITemplateLeads
{
public:
    struct Lead
    {
        AssetKind Kind;
        std::string Name;
    };

    virtual ~ITemplateLeads() = default;

    /// What it does not know of may be left out; a name that is not in the catalogue is passed over.
    virtual std::vector<Lead> Of(std::string_view address, Node& root) const = 0;
};
}
