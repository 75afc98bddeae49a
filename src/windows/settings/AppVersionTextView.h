#pragma once

#include "core/application/ApplicationInfo.h"
#include "engine/di/Injected.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// Has the label on its node show the game's version.
class AppVersionTextView final : public Component
{
private:
    void AddRequiredComponents() override;
    void Awake() override;

    Injected<const ApplicationInfo> _application{this};
};
}
