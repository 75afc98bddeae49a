#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace Vasker::Core
{
/// Multiplies the colours of the graphic on its node by a blend from `color1`, at the bottom or the left, to `color2`.
///
///     <UIGradient color1="#fff4d6" color2="#f2b84b" direction="Horizontal"/>
class UIGradient final : public MeshEffect
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal
    };

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;
    void ModifyMesh(Mesh& mesh) override;

    Color _color1{1, 1, 1, 1};
    Color _color2{0, 0, 0, 1};
    Direction _direction = Direction::Vertical;
};
}
