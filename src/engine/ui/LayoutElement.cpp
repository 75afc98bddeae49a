/*
 * Reads the element's requests from fields and has layout redone when they change. Marking goes
 * through the node itself, and also through its parent while the element ignores layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<LayoutElement> Registration;
}

void LayoutElement::DeclareFields(FieldList& fields)
{
    // A length left unset stays empty, so other components on the node decide it.
    fields.Add("ignoreLayout", _ignoreLayout)
        .Add("minWidth", _width.Min)
        .Add("minHeight", _height.Min)
        .Add("preferredWidth", _width.Preferred)
        .Add("preferredHeight", _height.Preferred)
        .Add("flexibleWidth", _width.Flexible)
        .Add("flexibleHeight", _height.Flexible);
}

void LayoutElement::MarkDirty()
{
    MarkLayoutDirty(*this);

    // The group that the node has just left is no longer reached through the node.
    const Node* parent = HostObject().Parent();
    if (_ignoreLayout && parent && parent->Rectangle())
        MarkLayoutDirty(*parent->Rectangle());
}
}
