/*
 * Gives the lobby's code the HUD's scene objects through an interface that hides the component.
 * The getters dereference declared fields, so they may be called only once those are filled.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyHudFacade
{
public:
    virtual ~ILobbyHudFacade() = default;

    /// Holds the tab bar and the buttons, in front of the screens.
    virtual RectTransform& SafeArea() const = 0;
    virtual RectTransform& RootCanvasRectTransform() const = 0;
    // New screens are instantiated under this.
    virtual RectTransform& ScreensRoot() const = 0;
    virtual Node& SettingsButton() const = 0;
    // Active on Home and Collection, as LobbyHudController sets it.
    virtual Node& CoinsButton() const = 0;
};

class LobbyHudFacade final : public Component, public ILobbyHudFacade
{
public:
    // Speech bubbles are also given this area when they are pointed at a character.
    RectTransform& SafeArea() const override { return *_safeArea; }
    RectTransform& RootCanvasRectTransform() const override { return *_rootCanvasRectTransform; }
    RectTransform& ScreensRoot() const override { return *_screensRoot; }
    Node& SettingsButton() const override { return *_settingsButton; }
    Node& CoinsButton() const override { return *_coinsButton; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<RectTransform> _safeArea;
    Ref<RectTransform> _rootCanvasRectTransform;
    Ref<RectTransform> _screensRoot;
    Ref<Node> _settingsButton;
    Ref<Node> _coinsButton;
};
}
