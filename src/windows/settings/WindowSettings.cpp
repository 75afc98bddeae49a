/*
 * Registers the settings window as a scene type during static initialization.
 */
#include "windows/settings/WindowSettings.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<WindowSettings> Registration;
}
}
