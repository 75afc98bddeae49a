#pragma once

#include "core/Prelude.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Button.h"

namespace Vasker::Core
{
/// A button whose switch can be watched.
class ObservableButton final : public Button
{
public:
    /// Takes the button's own flag when that wakes, and steers it from then on. SetInteractable does not change it.
    ReactiveProperty<bool> Interactable;

private:
    void Awake() override;
};
}
