/*
 * Animates a tab between its two looks. Turning on switches to the OnImage first and then raises
 * it, while turning off lowers it first and switches afterwards, so the movement can be seen both
 * ways. Show keeps the image, the button's target and the icon's parent in step.
 */
#include "lobby/navigation/tabs/LobbyTabViewModel.h"

#include "engine/animation/Tween.h"

namespace Vasker::Lobby
{
namespace
{
constexpr Seconds AnimDuration = 0.15s;

Tween TweenHeight(ReactiveProperty<float>& height, float from, float to)
{
    return TweenValue(from, to, AnimDuration, [&height](float value) { height.Set(value); });
}
}

void LobbyTabViewModel::SetDefaultValues(float heightOn, float heightOff, float iconAnchorPositionYInitial)
{
    _heightOn = heightOn;
    _heightOff = heightOff;
    _iconAnchorPositionYInitial = iconAnchorPositionYInitial;
    _onImageHeight.Set(heightOn);
    Show(Graphic::OffImage);
}

void LobbyTabViewModel::SetState(bool isOn)
{
    if (isOn)
        DoOn();
    else
        DoOff();
}

void LobbyTabViewModel::Dispose()
{
    _onImageHeight.Dispose();
    _iconAnchorPositionY.Dispose();
    _isOnImageActive.Dispose();
    _iconParent.Dispose();
    _targetGraphic.Dispose();
    _tweener.Dispose();
    // The hook comes last, when the base's own properties and tween are already disposed.
    OnDisposeHook();
}

void LobbyTabViewModel::DoOn()
{
    Show(Graphic::OnImage);
    // With heights of 140 off and 180 on, runs from 140 to 180 in 0.15 seconds; DoOff runs the
    // same range backwards.
    _tweener = TweenHeight(_onImageHeight, _heightOff, _heightOn).Play();
}

void LobbyTabViewModel::DoOff()
{
    _tweener =
        TweenHeight(_onImageHeight, _heightOn, _heightOff).OnComplete([this] { Show(Graphic::OffImage); }).Play();
}

void LobbyTabViewModel::Show(Graphic graphic)
{
    _targetGraphic.Set(graphic);
    _iconParent.Set(graphic);
    _isOnImageActive.Set(graphic == Graphic::OnImage);
    // Another parent has moved the icon, though the value is the same.
    _iconAnchorPositionY.SetAndForceNotify(_iconAnchorPositionYInitial);
}
}
