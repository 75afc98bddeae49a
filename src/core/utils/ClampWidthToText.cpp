/*
 * Measures the label in every LateUpdate and passes the clamped result to the node's
 * LayoutElement, so the width follows text changes without being told of them.
 */
#include "core/utils/ClampWidthToText.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Core
{
namespace
{
const Registered<ClampWidthToText> Registration;

float WidthWithMargins(Label& label)
{
    const Vector4 margins = label.Margins();
    return margins.x + label.PreferredWidth() + margins.z;
}
}

void ClampWidthToText::DeclareFields(FieldList& fields)
{
    fields.Add("minWidth", _minWidth).Add("maxWidth", _maxWidth);
}

void ClampWidthToText::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<LayoutElement>();
}

void ClampWidthToText::Awake()
{
    _layout = HostObject().GetComponent<LayoutElement>();
    _text = HostObject().GetComponentInChildren<Label>(Inactive::Include);
}

void ClampWidthToText::LateUpdate()
{
    const float width = _text ? WidthWithMargins(*_text) : 0;
    _layout->SetMinWidth(_minWidth);
    // With 600 and 1100, a width of 400 gives 600, 800 stays and 1300 gives 1100. Without a label
    // the 0 gives 600.
    _layout->SetPreferredWidth(width < _minWidth ? _minWidth : std::min(width, _maxWidth));
}
}
