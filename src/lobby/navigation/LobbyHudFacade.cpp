/*
 * Registers the HUD component and ties its scene references to names in the field list.
 */
#include "lobby/navigation/LobbyHudFacade.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyHudFacade> Registration;
}

void LobbyHudFacade::DeclareFields(FieldList& fields)
{
    // The getters dereference these without a check, so each one has to be set.
    fields.Add("SafeArea", _safeArea)
        .Add("RootCanvasRectTransform", _rootCanvasRectTransform)
        .Add("ScreensRoot", _screensRoot)
        .Add("SettingsButton", _settingsButton)
        .Add("CoinsButton", _coinsButton);
}
}
