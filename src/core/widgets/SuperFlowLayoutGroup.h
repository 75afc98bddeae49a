#pragma once

#include "core/Prelude.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Core
{
/// Fills rows with its active child rectangles, from the top down, and centres each row. A child that is too wide is
/// narrowed. It does so when it is enabled, and does not follow later changes by itself.
///
/// | spacingX, spacingY                    | between neighbours and between rows; 10 by default |
/// | paddingLeft, paddingRight, paddingTop | 10 by default                                      |
/// | maxItemsPerRow                        | 3 by default; a row always takes one               |
class SuperFlowLayoutGroup final : public Component
{
public:
    void Layout();

private:
    struct Row
    {
        std::vector<Ref<RectTransform>> Items;
        Vector2 Size;
    };

    void DeclareFields(FieldList& fields) override;
    void AddRequiredComponents() override;
    void OnEnable() override { Layout(); }

    std::vector<Ref<RectTransform>> ActiveItems() const;
    std::vector<Row> FillRows(float room) const;
    void Place(const Row& row, Vector2 topLeft) const;

    float _spacingX = 10;
    float _spacingY = 10;
    float _paddingLeft = 10;
    float _paddingRight = 10;
    float _paddingTop = 10;
    int _maxItemsPerRow = 3;
};
}
