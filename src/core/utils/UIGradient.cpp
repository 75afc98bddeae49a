/*
 * Tints each vertex of the graphic's mesh by its place along one axis of the mesh's bounds.
 */
#include "core/utils/UIGradient.h"

#include "engine/animation/Interpolate.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<UIGradient> Registration;
}

void UIGradient::DeclareFields(FieldList& fields)
{
    fields.Add("color1", _color1).Add("color2", _color2).Add("direction", _direction);
}

void UIGradient::OnFieldsChanged()
{
    MarkGraphicDirty();
}

void UIGradient::ModifyMesh(Mesh& mesh)
{
    const Axis axis = _direction == Direction::Vertical ? Axis::Vertical : Axis::Horizontal;
    const Rect box = mesh.Bounds();
    for (Quad& quad : mesh.Quads())
    {
        for (Vertex& vertex : quad)
        {
            // In a box from 10 with size 40, a vertex at 20 gets 0.25, a quarter of the way to
            // _color2. A box without size gives 0, so _color1.
            const float amount = DivideOrZero(Along(axis, vertex.Position - box.Min), Along(axis, box.Size()));
            vertex.Tint = Color32::From(vertex.Tint.ToColor() * Interpolate(_color1, _color2, amount));
        }
    }
}
}
