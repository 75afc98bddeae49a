/*
 * Describes the collection screen to its presenter as an interface, implemented by a scene
 * component that holds the root.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "lobby/navigation/screens/LobbyScreenView.h"

namespace Vasker::Lobby
{
class ILobbyCollectionScreenView : public virtual ILobbyScreenView
{
public:
    virtual RectTransform& Root() const = 0;
    /* Another name for Root; it isn't virtual, but follows any override of Root. */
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
}
