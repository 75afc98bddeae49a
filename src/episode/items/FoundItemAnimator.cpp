#include "episode/items/FoundItemAnimator.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "episode/items/SearchedItemView.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Vasker::Episode
{
namespace
{
constexpr Seconds HopDuration = 0.4s;
constexpr Seconds FlightDuration = 0.6s;

/// In world units: how far a curve's control point lies off the straight way.
constexpr float Swing = 2;
constexpr float ShareOfTarget = 0.8f;

/// A cubic Bezier curve whose last two control points are both `end`.
Vector3 Curve(Vector3 start, Vector3 control, Vector3 end, float t)
{
    const float rest = 1 - t;
    return rest * rest * rest * start + 3 * rest * rest * t * control + (3 * rest + t) * t * t * end;
}

/// In the item's own space.
std::optional<Vector2> SizeOf(Node& item)
{
    const auto renderers = item.GetComponentsInChildren<SpriteRenderer>();
    if (renderers.size() == 1 && renderers.front()->CurrentSprite())
        return renderers.front()->CurrentSprite()->Bounds().Size();
    if (const Ref<BoxCollider2D> collider = item.GetComponentInChildren<BoxCollider2D>())
        return collider->Size();
    return std::nullopt;
}

/// The local scale that the item is to have in the target's canvas.
Vector3 ScaleToFit(const Node& item, Vector2 itemSize, Vector2 targetSize)
{
    const Vector2 room = targetSize * ShareOfTarget;
    const float fitFactor = std::min(DivideOrZero(room.x, itemSize.x), DivideOrZero(room.y, itemSize.y));
    const float length = glm::length(item.LocalScale());

    // Mirrored as it is seen, whichever of its parents does that, or it would turn over in the air.
    const Vector3 scale = glm::abs(item.LocalScale()) * glm::sign(item.WorldScale());
    return length > 0.00001f ? scale / length * fitFactor : Vector3{};
}

/// Takes the item out of the field. It is still destroyed along with the place that it came from.
void MoveUnder(Node& parent, const Ref<Node>& item)
{
    if (Node* home = item->Parent())
    {
        home->Lifetime().Add(Subscription::OnDispose([item] {
            if (item)
                item->DestroyImmediate();
        }));
    }
    item->SetParent(&parent, Keep::WorldPlacement);
}

/// A tween of the item that hands `place` the values from 0 to 1.
Tween Travel(Node& item, Seconds duration, std::function<void(float)> place)
{
    return TweenValue(0.0f, 1.0f, duration, std::move(place)).WithTarget(item);
}

Task<> Hop(Ref<Node> item, Vector3 end, CancellationToken token)
{
    KillTweensOf(*item);
    const Vector3 start = item->Position();
    const Vector3 control = (start + end) * 0.5f + Vector3{0, Swing, 0};
    const auto place = [=](float t) { item->SetPosition(Curve(start, control, end, t)); };
    co_await SuppressCancellation(Travel(*item, HopDuration, place).Within(item->WhileActive()).PlayAsync(token));
}

Task<> FlyToTarget(Ref<Node> item, Ref<Node> target, Vector3 scale, CancellationToken token)
{
    KillTweensOf(*item);
    MoveUnder(target->Root(), item);

    const Vector3 start = item->Position();
    const float side = start.x > target->Position().x ? -1 : 1;
    const auto place = [=](float t) {
        // The target moves with the camera, and when its panel scrolls.
        const Vector3 end = target->Position();
        const Vector3 control{start.x + Swing * side, std::max(start.y, end.y) + Swing, start.z};
        item->SetPosition(Curve(start, control, end, t));
    };
    Tween flight = Together(TweenScale(*item, scale, FlightDuration), Travel(*item, FlightDuration, place));
    co_await SuppressCancellation(std::move(flight).WithTarget(*target).Within(item->WhileActive()).PlayAsync(token));
}
}

Task<> FoundItemAnimator::Fly(std::shared_ptr<ISearchedItemModel> item, Ref<RectTransform> target,
                              CancellationToken token, std::optional<Vector3> intermediatePoint,
                              std::function<void()> onIntermediatePointReached)
{
    const Ref<SearchedItemView> view = _items.TryGetView(*item);
    if (!view)
        co_return;

    const Ref<Node> node = &view->Transform();
    const std::optional<Vector2> size = SizeOf(*node);
    if (!size)
    {
        Log::Warning("[FoundItemAnimator] Could not determine size for item '{}'", item->ID());
        co_return;
    }

    try
    {
        const Vector3 scale = ScaleToFit(*node, *size, target->Size());
        if (intermediatePoint)
            co_await Hop(node, *intermediatePoint, token);
        if (token.IsCancellationRequested())
            co_return;

        onIntermediatePointReached();
        if (node && target)
            co_await FlyToTarget(node, &target->Transform(), scale, token);
        if (token.IsCancellationRequested())
            co_return;
    }
    catch (const OperationCanceled&)
    {
        Log::Info("Fly cancelled");
        co_return;
    }
    catch (...)
    {
        Log::Error("Fly error: {}", MessageOf(std::current_exception()));
    }

    if (node)
        node->SetActive(false);
}
}
