/*
 * Keeps a graphic's mesh and rebuilds it only on request. Setters and effects merely raise the
 * dirty flag; CurrentMesh compares that flag and the rectangle with the last build, lets the
 * subclass fill the mesh, then passes it through the running effects in component order.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

namespace Vasker::Engine
{
void Graphic::SetColor(Color color)
{
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void Graphic::SetMaterial(const Material& material)
{
    if (std::exchange(_material, material) != material)
        MarkMeshDirty();
}

template <class Visit>
void Graphic::ForEachEffect(Visit visit) const
{
    // By index, because an effect may add or remove components.
    const Node& node = HostObject();
    for (std::size_t index = 0; index < node.Components().size(); ++index)
    {
        Component* component = node.Components()[index].get();
        if (component == this || component == node.Rectangle() || !component->IsRunning())
            continue;
        if (auto* effect = dynamic_cast<MeshEffect*>(component))
            visit(*effect);
    }
}

void MeshEffect::MarkGraphicDirty() const
{
    if (const Ref<Graphic> graphic = HostObject().GetComponent<Graphic>())
        graphic->MarkMeshDirty();
}

const Mesh& Graphic::CurrentMesh()
{
    // A resize is noticed here by comparing rectangles, which is why it needs no dirty mark.
    if (!_isMeshDirty && _meshRect == Rectangle().LocalRect())
        return _mesh;

    // Cleared before building, so that a mark made during the build survives and leads to another
    // one at the next request.
    _isMeshDirty = false;
    _meshRect = Rectangle().LocalRect();
    _mesh.Clear();
    LogFailureOf([this] {
        BuildMesh(_mesh);
        ForEachEffect([this](MeshEffect& effect) { effect.ModifyMesh(_mesh); });
    });
    _meshBounds = _mesh.Bounds();
    return _mesh;
}

void Graphic::DeclareFields(FieldList& fields)
{
    fields.Add("color", _color).Add("material", _material).Add("raycastTarget", _isRaycastTarget);
}

void Graphic::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}
}
