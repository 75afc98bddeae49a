/*
 * Couples a Toggle to one stored switch. Waking copies the setting into the toggle and the two
 * nodes, and from then on each change of the toggle is written back and swaps which node is
 * active.
 */
#include "data/views/LocalToggleSettingView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace Vasker::Data
{
namespace
{
const Registered<LocalToggleSettingView> Registration;
}

void LocalToggleSettingView::DeclareFields(FieldList& fields)
{
    fields.Add("settingType", _settingType).Add("onObject", _onObject).Add("offObject", _offObject);
}

void LocalToggleSettingView::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<Toggle>();
}

void LocalToggleSettingView::Awake()
{
    const Ref<Toggle> toggle = HostObject().GetComponent<Toggle>();
    toggle->SetOn(_settings->GetReadOnlySetting(_settingType).Value());
    Show(toggle->IsOn());
    // Subscribed last, so that the SetOn above is not written back as a change.
    toggle->Changed().Subscribe([this](bool isOn) { OnToggled(isOn); }).AddTo(Lifetime());
}

void LocalToggleSettingView::OnToggled(bool isOn) const
{
    _settings->ChangeSetting(_settingType, isOn);
    Show(isOn);
}

void LocalToggleSettingView::Show(bool isOn) const
{
    _onObject->SetActive(isOn);
    _offObject->SetActive(!isOn);
}
}
