/*
 * Opens WindowSettings in the current layer, where it takes the place of the topmost window.
 */
#include "windows/settings/ButtonSettings.h"

#include "engine/scene/TypeRegistry.h"
#include "windows/settings/WindowSettings.h"

namespace Vasker::Windows
{
namespace
{
const Registered<ButtonSettings> Registration;
}

void ButtonSettings::Execute()
{
    _windows->OpenInCurrentLayer<WindowSettings>();
}
}
