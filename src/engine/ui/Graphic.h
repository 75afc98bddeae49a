#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Engine
{
/// Changes the mesh of the graphic on its node, each time that is built while the effect runs. Starting and stopping
/// mark that mesh out of date; so must a change of the effect's own settings, by MarkGraphicDirty.
class MeshEffect : public Component
{
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void MarkGraphicDirty() const;

    // An override of either calls it too.

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
};

/// Base of what a canvas draws. Outside a canvas it is neither drawn nor hit.
class Graphic : public Component
{
public:
    RectTransform& Rectangle() const { return *Transform().Rectangle(); }

    Color CurrentColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor({_color.R, _color.G, _color.B, alpha}); }

    /// A control's say in the colour, such as a pressed button's: it multiplies whatever the mesh holds.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    const Material& CurrentMaterial() const { return _material; }
    void SetMaterial(const Material& material);

    /// Whether pointers hit its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// Builds the mesh if it is out of date. A run without pictures asks only for those of masks.
    const Mesh& CurrentMesh();

    /// The mesh as it was last built, and the box around that, which may reach beyond the rectangle.
    const Mesh& BuiltMesh() const { return _mesh; }
    const Rect& MeshBounds() const { return _meshBounds; }

    /// Asks the processor for what drawing reads of the graphic itself, without waiting for it.
    void PrefetchFields() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&_tint);
        __builtin_prefetch(&_mesh);
        __builtin_prefetch(&_meshBounds);
    }

    /// A new rectangle, colour, material or field needs no call of this.
    void MarkMeshDirty() { _isMeshDirty = true; }

protected:
    /// Fills an empty mesh in the node's own space, using CurrentColor and CurrentMaterial.
    virtual void BuildMesh(Mesh& mesh) = 0;

    // An override of any of these calls it too.

    /// "color", "material" and "raycastTarget".
    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnFieldsChanged() override { MarkMeshDirty(); }

private:
    template <class Visit>
    void ForEachEffect(Visit visit) const;

    Color _color;
    Color _tint;
    Material _material;
    bool _isRaycastTarget = true;

    Mesh _mesh;
    Rect _meshBounds;
    bool _isMeshDirty = true;
    Rect _meshRect;
};
}
