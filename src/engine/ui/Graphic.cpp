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
        if (auto* effect = dynamic_cast<IMeshEffect*>(component))
            visit(*effect);
    }
}

const Mesh& Graphic::CurrentMesh()
{
    int effects = 0;
    ForEachEffect([&effects](IMeshEffect&) { ++effects; });
    if (!_isMeshDirty && _meshRect == Rectangle().LocalRect() && _meshEffects == effects)
        return _mesh;

    _isMeshDirty = false;
    _meshRect = Rectangle().LocalRect();
    _meshEffects = effects;
    _mesh.Clear();
    LogFailureOf([this] {
        BuildMesh(_mesh);
        ForEachEffect([this](IMeshEffect& effect) { effect.ModifyMesh(_mesh); });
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
