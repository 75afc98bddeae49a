/*
 * Reads a producer's settings from its template, and on waking hides the item inside and notes its
 * size before anything moves it. For the data side it sums the producer up as an item holder
 * config.
 */
#include "episode/producers/ProducerView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Episode
{
namespace
{
const Registered<ProducerView> Registration;
}

std::vector<Ref<Node>> ProducerView::Points() const
{
    std::vector<Ref<Node>> points = _points;
    std::erase_if(points, [](const Ref<Node>& point) { return !point; });
    return points;
}

std::shared_ptr<const IItemHolderConfig> ProducerView::ItemHolderConfig() const
{
    // Counts the filtered points, so three entries of which one is empty give 2.
    return std::make_shared<ProducerConfig>(ID(), SearchedItemView().ID(), _producingType,
                                            static_cast<int>(Points().size()), _userInteractionType);
}

void ProducerView::DeclareFields(FieldList& fields)
{
    TappableView::DeclareFields(fields);
    fields.Add("SearchedItemView", _searchedItemView)
        .Add("ProducingType", _producingType)
        .Add("UserInteractionType", _userInteractionType)
        .Add("Points", _points)
        .Add("SpeedFactor", _speedFactor);
}

void ProducerView::Awake()
{
    SearchedItemView().SetActive(false);
    SearchedItemView().SortingGroup().SetEnabled(false);
    _animator = HostObject().GetComponentInChildren<Vasker::Engine::Animator>();

    // Multiplies the local scales from the item up to and including the producer. An item scaled
    // 0.5 directly inside a producer scaled 2 gives 1, which is what a sibling of the producer
    // needs.
    for (const Node* node = &SearchedItemView().Transform(); node && node != Transform().Parent();
         node = node->Parent())
        _restingItemScale *= node->LocalScale();
}
}
