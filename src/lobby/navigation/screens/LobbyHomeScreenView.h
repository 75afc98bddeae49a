/*
 * Describes the home screen through two rectangles, which the setup of the map's seasons and
 * characters works on.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "lobby/navigation/screens/LobbyScreenView.h"

namespace Vasker::Lobby
{
class ILobbyHomeScreenView : public virtual ILobbyScreenView
{
public:
    /// Holds the map.
    virtual RectTransform& Root() const = 0;
    // Serves as the spawn parent of speech bubbles, which become its siblings, so it needs a
    // parent itself.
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
}
