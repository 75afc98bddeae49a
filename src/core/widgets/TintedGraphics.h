#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace Vasker::Core
{
/// Keeps ButtonTint and TintSwitcher off the graphic of its node, but not off those below it.
class IgnoreButtonTint final : public Component
{
};

/// The graphics that were on a node or below it at one moment, shown or not, and that take a tint.
class TintedGraphics
{
public:
    TintedGraphics() = default;
    explicit TintedGraphics(Node& root);

    bool Contains(const Ref<Graphic>& graphic) const;

    /// Replaces the colour of those that still exist.
    void SetColor(Color color) const;

private:
    std::vector<Ref<Graphic>> _graphics;
};
}
