#pragma once

#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// Confines the drawing and hitting of everything below its node to where the texture of the node's graphic is at
/// least half opaque. Masks nest up to eight deep.
class Mask final : public Component
{
public:
    /// An inverse mask cuts a hole instead, and its own graphic is never hit, so that pointers pass through.
    bool IsInverse() const { return _isInverse; }

    /// Whether the graphic is also drawn as usual.
    bool ShowsGraphic() const { return _showsGraphic; }

private:
    void DeclareFields(FieldList& fields) override;

    bool _isInverse = false;
    bool _showsGraphic = false;
};
}
