#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Vasker::Engine
{
/// Fills its rectangle with a sprite, or with its colour when it has none. A released sprite draws nothing.
class Image final : public Graphic, public ILayoutElement
{
public:
    const Ref<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// The sprite's design size; 0 without one.
    Vector2 NativeSize() const { return _sprite ? _sprite->Size() : Vector2{}; }

    /// Gives the rectangle that size, and stops it from stretching. Does nothing without a sprite.
    void SetNativeSize();

    /// Asks for its native size, unless it is sliced. As a backdrop it yields to everything else on its node.
    LayoutRequest Measure(Axis axis) override;
    int LayoutPriority() const override { return -1; }

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;
    void OnEnable() override { MarkLayoutDirty(*this); }
    void OnDisable() override { MarkLayoutDirty(*this); }
    void BuildMesh(Mesh& mesh) override;

    Rect FittedBox() const;
    void AddSlices(Mesh& mesh) const;

    Ref<Sprite> _sprite;
    /// The sprite's border keeps its size and only the middle stretches.
    bool _isSliced = false;
    /// An unsliced sprite keeps its shape, as large as fits, on the side where the pivot is.
    bool _preservesAspect = false;
};
}
