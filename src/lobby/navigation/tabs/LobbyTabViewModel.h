/*
 * Declares the look of a tab as reactive values, without touching the view. SetDefaultValues must
 * come before SetState, as it supplies the heights that the animation runs between. A subclass may
 * replace SetState, and can do its own cleaning up in OnDisposeHook.
 */
#pragma once

#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// How far a tab has risen, and what goes with that.
class LobbyTabViewModel : public IDisposable
{
public:
    enum class Graphic
    {
        OnImage = 0,
        OffImage = 1
    };

    ReadOnlyReactiveProperty<float> OnImageHeight() const { return _onImageHeight; }
    ReadOnlyReactiveProperty<float> IconAnchorPositionY() const { return _iconAnchorPositionY; }
    ReadOnlyReactiveProperty<bool> IsOnImageActive() const { return _isOnImageActive; }
    ReadOnlyReactiveProperty<Graphic> IconParent() const { return _iconParent; }
    ReadOnlyReactiveProperty<Graphic> TargetGraphic() const { return _targetGraphic; }

    void SetDefaultValues(float heightOn, float heightOff, float iconAnchorPositionYInitial);
    virtual void SetState(bool isOn);
    void Dispose() override;

protected:
    virtual void OnDisposeHook() {}

private:
    void DoOn();
    void DoOff();
    void Show(Graphic graphic);

    ReactiveProperty<float> _onImageHeight;
    ReactiveProperty<float> _iconAnchorPositionY;
    ReactiveProperty<bool> _isOnImageActive;
    ReactiveProperty<Graphic> _iconParent{Graphic::OffImage};
    ReactiveProperty<Graphic> _targetGraphic{Graphic::OffImage};

    float _heightOn = 0;
    float _heightOff = 0;
    float _iconAnchorPositionYInitial = 0;
    // Kept so that Dispose can stop the running animation, whose callbacks refer to this object.
    Subscription _tweener;
};
}
