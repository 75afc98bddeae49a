#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// An unseen shape, where its sprite is at least half opaque, for the sprite renderers that ask for mask interaction.
/// Such a renderer obeys all the masks of the innermost sorting group around it that has any, else all those that
/// stand in no group.
///
/// The sprite has its size in world units, or fills the node's rectangle if there is one.
class SpriteMask final : public Component
{
public:
    const Ref<Sprite>& CurrentSprite() const { return _sprite; }

    /// Where the whole sprite lies in the node's own space. It needs a sprite.
    Rect LocalBounds() const;

private:
    void DeclareFields(FieldList& fields) override;

    Ref<Sprite> _sprite;
};
}
