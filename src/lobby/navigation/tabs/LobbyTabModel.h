/*
 * Holds the state of one tab: a fixed feature and two sprites, with reactive on and locked flags
 * that others subscribe to. The flags are independent, and the model does not see to it that a
 * single tab is on; LobbyTabsController does that across the models.
 */
#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Sprite.h"
#include "lobby/navigation/LobbyFeaturesList.h"

namespace Vasker::Lobby
{
/// One slot of the tab bar. Home starts on, and the slot without a feature starts locked.
class LobbyTabModel final
{
public:
    LobbyTabModel(LobbyFeatureType feature, Ref<Sprite> featureSprite, Ref<Sprite> lockedSprite)
        : _feature{feature}, _featureSprite{std::move(featureSprite)}, _lockedSprite{std::move(lockedSprite)},
          _isOn{feature == LobbyFeatureType::Home}, _isLocked{feature == LobbyFeatureType::None}
    {
    }

    LobbyFeatureType LobbyFeatureTypeEnum() const { return _feature; }
    const Ref<Sprite>& FeatureSprite() const { return _featureSprite; }
    const Ref<Sprite>& LockedSprite() const { return _lockedSprite; }
    ReadOnlyReactiveProperty<bool> IsOn() const { return _isOn; }
    ReadOnlyReactiveProperty<bool> IsLocked() const { return _isLocked; }

    // Does not look at the lock; the binder's click handler checks that before calling.
    void TrySetState(bool isOn) { _isOn.Set(isOn); }
    void SetLockedState(bool isLocked) { _isLocked.Set(isLocked); }

private:
    LobbyFeatureType _feature;
    Ref<Sprite> _featureSprite;
    Ref<Sprite> _lockedSprite;
    ReactiveProperty<bool> _isOn;
    ReactiveProperty<bool> _isLocked;
};
}
