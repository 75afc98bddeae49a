/*
 * Declares the shop screen's interface and the component behind it, which share one
 * ILobbyScreenView base through virtual inheritance. Root needs its field filled first.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "lobby/navigation/screens/LobbyScreenView.h"

namespace Vasker::Lobby
{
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
}
