/*
 * Applies a mask setting or a fade to the sprite renderers of a node's whole subtree. The fade
 * starts a task for each active sprite and waits for them together.
 */
#include "core/extensions/SpriteRenderersExtensions.h"

#include "engine/animation/Tweens.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/Node.h"

namespace Vasker::Core::inline SpriteRenderersExtensions
{
void SetAllSpriteRenderersChildrenMaskInteraction(Node& hostObject, SpriteMaskInteraction spriteMaskInteraction)
{
    // Inactive sprites are included so that they have the setting by the time they are switched
    // on.
    for (const Ref<SpriteRenderer>& renderer : hostObject.GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        renderer->SetMaskInteraction(spriteMaskInteraction);
}

Task<> FadeSpriteRenderers(Ref<Node> hostObject, float endValue, Seconds duration, CancellationToken token)
{
    // One task each, so that a sprite that goes does not stop the others.
    std::vector<Task<>> fades;
    for (const Ref<SpriteRenderer>& renderer : hostObject->GetComponentsInChildren<SpriteRenderer>())
    {
        // Tested once, at the start: a sprite that is switched on later does not join the fade.
        if (renderer->HostObject().IsActiveInHierarchy())
            fades.push_back(TweenAlpha(*renderer, endValue, duration).PlayAsync(token));
    }
    co_await SuppressCancellation(WhenAll(std::move(fades)));
}
}
