#pragma once

#include "engine/render/Sorted.h"

namespace Vasker::Engine
{
/// Makes what is on its node and below it sort as one thing. Their own layers and orders count only among themselves.
class SortingGroup final : public Sorted
{
public:
    /// Whether it ignores the groups and canvases above it when it sorts.
    bool SortsAtRoot() const { return _sortsAtRoot; }
    void SetSortAtRoot(bool sortsAtRoot);

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { InvalidateOrder(); }

    bool _sortsAtRoot = false;
};
}
