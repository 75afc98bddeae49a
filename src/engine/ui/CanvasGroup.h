#pragma once

#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// Fades, locks or lets pointers through the graphics, sprites and colliders on its node and below, while it runs.
class CanvasGroup final : public Component
{
public:
    /// False when a group on `node` or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Controls in a group that is not interactable are still hit, but do not respond.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { SetAlpha(_alpha); }

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};
}
