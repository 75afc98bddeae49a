/*
 * Registers the screen view components and names the references that some of them hold. The
 * registration objects are not used again; constructing them is their whole effect.
 */
#include "lobby/navigation/screens/LobbyScreenViews.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<LobbyHomeScreenView> HomeRegistration;
const Registered<LobbyShopScreenView> ShopRegistration;
const Registered<LobbyCollectionScreenView> CollectionRegistration;
const Registered<LobbyDiaryScreenView> DiaryRegistration;
const Registered<LobbyScreensRootView> RootRegistration;
}

void LobbyHomeScreenView::DeclareFields(FieldList& fields)
{
    // The view's accessors dereference both Refs unchecked, so both must be filled before use.
    fields.Add("Root", _root).Add("SeasonsPanels", _seasonsPanels);
}

void LobbyShopScreenView::DeclareFields(FieldList& fields)
{
    fields.Add("Root", _root);
}

void LobbyCollectionScreenView::DeclareFields(FieldList& fields)
{
    fields.Add("Root", _root);
}
}
