#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Pressable.h"

namespace Vasker::Engine
{
/// A control that each click switches on or off. It shows one node while it is on and another while it is off; either
/// may be left out.
///
///     <Toggle on="true" whenOn="Tick" whenOff="Cross"/>
class Toggle final : public Pressable
{
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    /// Each new value, whether the player or the game set it.
    Observable<bool> Changed() const { return _changed.AsObservable(); }

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;
    void OnClicked() override { SetOn(!_isOn); }

    void ShowValue() const;

    bool _isOn = false;
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
    Subject<bool> _changed;
};
}
