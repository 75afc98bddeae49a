#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/render/SpriteRenderer.h"

namespace Vasker::Core
{
inline namespace SpriteRenderersExtensions
{
/// On the node and below it, also where that is switched off.
void SetAllSpriteRenderersChildrenMaskInteraction(Node& hostObject, SpriteMaskInteraction spriteMaskInteraction);

/// Fades the active sprites on the node and below it. A cancellation stops them where they stand, and is not thrown.
Task<> FadeSpriteRenderers(Ref<Node> hostObject, float endValue, Seconds duration, CancellationToken token = {});
}
}
