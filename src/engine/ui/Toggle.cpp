/*
 * Switches a toggle's value, shows the matching node and then tells the listeners; a value that
 * arrives through the fields is shown without telling them.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<Toggle> Registration;
}

void Toggle::SetOn(bool isOn)
{
    // Stores the new value and compares the old one in a single step.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowValue();
    _changed.OnNext(isOn);
}

void Toggle::DeclareFields(FieldList& fields)
{
    Pressable::DeclareFields(fields);
    fields.Add("on", _isOn).Add("whenOn", _whenOn).Add("whenOff", _whenOff);
}

void Toggle::OnFieldsChanged()
{
    Pressable::OnFieldsChanged();
    ShowValue();
}

void Toggle::ShowValue() const
{
    if (_whenOn)
        _whenOn->SetActive(_isOn);
    if (_whenOff)
        _whenOff->SetActive(!_isOn);
}
}
