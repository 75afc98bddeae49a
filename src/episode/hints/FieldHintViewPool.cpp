/*
 * Keeps hint circles for reuse, making new ones from a loaded template.
 */
#include "episode/hints/FieldHintViewPool.h"

#include "engine/di/Container.h"
#include "engine/scene/Template.h"

namespace Vasker::Episode
{
CircleHintView& FieldHintViewFactory::Create() const
{
    // Neither result is checked, so the template has to be loaded before the first circle is made.
    return *_assets.GetAsset<Template>(Address)->Root().GetComponent<CircleHintView>();
}

FieldHintViewPool::FieldHintViewPool(const FieldHintViewFactory& factory, Container& container)
    : _circles{[&factory, &container] { return container.Instantiate(factory.Create()); }}
{
}

void FieldHintViewPool::Return(Ref<CircleHintView> circle)
{
    _circles.Return(circle);
    // Off its parent, or it would be destroyed along with the view it marked.
    if (circle)
        circle->Transform().SetParent(nullptr, Keep::LocalPlacement);
}
}
