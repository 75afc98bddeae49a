#pragma once

#include "engine/text/Label.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/collections/CollectionClaimButtonView.h"

namespace Vasker::Lobby
{
/// The places for one collection's views.
class CollectionPanelView final : public Component
{
public:
    Ref<RectTransform> ItemsParent;
    Ref<RectTransform> MainItemParent;

    /// Names the main item.
    Ref<Label> Title;
    Ref<Lobby::CollectionClaimButtonView> CollectionClaimButtonView;

    /// Of the row of items.
    Ref<Vasker::Engine::ScrollRect> ScrollRect;

private:
    void DeclareFields(FieldList& fields) override;
};
}
