#pragma once

#include "core/views/DisposableBehaviour.h"
#include "data/episodes/ItemDataProvider.h"
#include "engine/base/Seconds.h"
#include "engine/text/Label.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// A speech bubble with an item's name, and perhaps its count.
class ItemNameBubbleView final : public DisposableBehaviour
{
public:
    /// How long one is shown.
    static constexpr Seconds ShowTime = 3s;

    /// An item without a row has an empty name.
    void ShowNameOf(const std::string& itemId, const IItemDataProvider& items);

    /// Stands at that point of the world, or as near to it as keeps the body inside `area`. The tail keeps aiming at
    /// the point as well as it can.
    void PlaceAt(Vector2 point, const Rect& area);

    Ref<Label> TextItemName;
    Ref<Node> TextCountContainer;
    Ref<Label> TextCount;

    /// The room that the body may take.
    Ref<Vasker::Engine::RectTransform> RectTransform;

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Vasker::Engine::RectTransform> _body;
    Ref<Node> _tail;
};
}
