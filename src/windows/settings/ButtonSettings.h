/*
 * An action button whose action needs just the injected windows service to open a window.
 */
#pragma once

#include "core/views/ActionButton.h"
#include "engine/di/Injected.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
class ButtonSettings final : public ActionButton
{
private:
    void Execute() override;

    Injected<IWindowsService> _windows{this};
};
}
