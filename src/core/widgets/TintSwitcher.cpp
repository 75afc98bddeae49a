/*
 * Paints a gathered set of graphics by a flag or, with _useEnableState, by whether the component
 * is enabled. The set is gathered once, in Awake, so graphics added later are not painted.
 */
#include "core/widgets/TintSwitcher.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<TintSwitcher> Registration;
}

void TintSwitcher::SetActive(bool active)
{
    // The exchange stores the new flag and returns the old one, so an unchanged flag repaints
    // nothing.
    if (!_useEnableState && std::exchange(_isActive, active) != active)
        Show(active);
}

void TintSwitcher::DeclareFields(FieldList& fields)
{
    fields.Add("activeColor", _activeColor)
        .Add("inactiveColor", _inactiveColor)
        .Add("isActive", _isActive)
        .Add("useEnableState", _useEnableState)
        .Add("parent", _parent);
}

void TintSwitcher::Awake()
{
    _graphics = TintedGraphics{_parent ? *_parent : HostObject()};
    Show(_isActive);
}
}
