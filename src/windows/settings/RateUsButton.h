/*
 * An action button that gets the application's info and the device's links by injection and uses
 * both when executed.
 */
#pragma once

#include "core/application/ApplicationInfo.h"
#include "core/views/ActionButton.h"
#include "engine/device/Links.h"
#include "engine/di/Injected.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// Opens the game's page in the store.
class RateUsButton final : public ActionButton
{
private:
    void Execute() override;

    Injected<const ApplicationInfo> _application{this};
    Injected<ILinks> _links{this};
};
}
