#pragma once

#include "engine/scene/Template.h"
#include "shell/Prelude.h"

namespace Vasker::Engine
{
class Catalogue;
}

namespace Vasker::Shell
{
/// Says whether this build starts in developer mode. A change to it lasts until the game ends.
class DevModeMarkerSO final : public DataAsset
{
public:
    void DeclareFields(FieldList& fields) override;

    bool IsDevMode = false;
};

class DevModeMarkerSOProvider
{
public:
    /// Throws when the content has no marker.
    explicit DevModeMarkerSOProvider(Catalogue& catalogue);

    Shell::DevModeMarkerSO& DevModeMarkerSO() const { return *_marker; }

private:
    Ref<Shell::DevModeMarkerSO> _marker;
};
}
