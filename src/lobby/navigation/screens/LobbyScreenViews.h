/*
 * Describes the scene side of the lobby's screens: an interface for each screen, and a component
 * behind it that hands out parts from its declared fields. LobbyScreenViewBase answers SceneObject
 * once for all these components. The accessors dereference their Refs without a check, so the
 * fields must be filled before the first call.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
class ILobbyScreenView
{
public:
    virtual ~ILobbyScreenView() = default;

    /// Active while the screen is open.
    virtual Node& SceneObject() const = 0;
};

// Virtual inheritance leaves one ILobbyScreenView in a finished view, so this SceneObject also
// serves the screen's own interface. With two copies, the one in the interface would stay pure and
// the view could not be created.
class LobbyScreenViewBase : public Component, public virtual ILobbyScreenView
{
public:
    Node& SceneObject() const final { return HostObject(); }

protected:
    LobbyScreenViewBase() = default;
};

class ILobbyHomeScreenView : public virtual ILobbyScreenView
{
public:
    /// Holds the map.
    virtual RectTransform& Root() const = 0;
    virtual RectTransform& SeasonsPanels() const = 0;
};

class LobbyHomeScreenView final : public LobbyScreenViewBase, public ILobbyHomeScreenView
{
public:
    RectTransform& Root() const override { return *_root; }
    RectTransform& SeasonsPanels() const override { return *_seasonsPanels; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<RectTransform> _root;
    Ref<RectTransform> _seasonsPanels;
};

class ILobbyShopScreenView : public virtual ILobbyScreenView
{
public:
    virtual RectTransform& Root() const = 0;
};

class LobbyShopScreenView final : public LobbyScreenViewBase, public ILobbyShopScreenView
{
public:
    RectTransform& Root() const override { return *_root; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<RectTransform> _root;
};

class ILobbyCollectionScreenView : public virtual ILobbyScreenView
{
public:
    virtual RectTransform& Root() const = 0;
    // Forwards to the virtual Root, so it follows any override of that.
    RectTransform& RootPanels() const { return Root(); }
};

class LobbyCollectionScreenView final : public LobbyScreenViewBase, public ILobbyCollectionScreenView
{
public:
    RectTransform& Root() const override { return *_root; }

private:
    void DeclareFields(FieldList& fields) override;

    Ref<RectTransform> _root;
};

class ILobbyDiaryScreenView : public virtual ILobbyScreenView
{
};

class LobbyDiaryScreenView final : public LobbyScreenViewBase, public ILobbyDiaryScreenView
{
};

/// Marks the node that the screens are put under.
class LobbyScreensRootView final : public Component
{
};
}
