#pragma once

#include "core/utils/SerializableDictionary.h"
#include "data/valuables/ValuableTypes.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
using BoosterTransformDictionary = SerializableDictionary<BoosterType, Ref<Node>>;

/// The game scene's HUD, for whatever is put into it or must keep clear of it. It stands on the root canvas's node.
class HudFacade final : public Component
{
public:
    /// Where each booster's button goes.
    const OrderedMap<BoosterType, Ref<Node>>& BoosterPoints() const { return _boosterPoints.Dictionary(); }

    // Units are the canvas's.

    float RootCanvasHeight() const;
    float UnsafeAreaBottomHeightUnits() const;
    float UnsafeAreaTopHeightUnits() const;
    float UnsafeAreaBottomHeightPixels() const;
    float UnsafeAreaTopHeightPixels() const;

    /// The share of the screen's height that lies below the bottom panel's upper edge.
    float BottomHudPanelWithUnsafeAreaHeightPercentage() const;

    Ref<RectTransform> TopPanel;
    Ref<RectTransform> BottomPanel;
    Ref<RectTransform> BoostersPanel;
    Ref<RectTransform> SafeArea;
    Ref<RectTransform> RootCanvasRectTransform;

    /// Where the field is seen between the panels.
    Ref<RectTransform> FieldSafeArea;
    Ref<Vasker::Engine::CanvasGroup> CanvasGroup;

private:
    void DeclareFields(FieldList& fields) override;

    BoosterTransformDictionary _boosterPoints;
};
}
