/*
 * Opens a "market:" link, which Android hands to a store app, for the application's identifier.
 */
#include "windows/settings/RateUsButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Windows
{
namespace
{
const Registered<RateUsButton> Registration;
}

void RateUsButton::Execute()
{
    _links->Open("market://details?id=" + _application->Identifier);
}
}
