#pragma once

#include "episode/items/SearchedItemView.h"

namespace Vasker::Engine
{
class Animator;
}

namespace Vasker::Episode
{
/// Something that hides items, and gives up one for each tap.
///
///     <ProducerView ID="barrel" SearchedItemView="Apple" ProducingType="MoveToPoint" Points="Left; Right"/>
///
/// Its animator has "Tap" on layer 0 and may have "Particle" on layer 1, which should last no longer. They may move,
/// turn and scale the item, but must leave its switch alone.
/// - AnimatorTap holds the one item. It appears as "Tap" begins, and stays where "Tap" leaves it.
/// - MoveToPoint holds one for each point. When "Tap" ends, a copy moves from where the unseen item then is to the
///   next point. It is upright, as large as the item at rest, and drawn just in front of the whole producer.
class ProducerView final : public ItemViewContainer
{
public:
    Episode::SearchedItemView& SearchedItemView() const { return *_searchedItemView; }
    Data::ProducingType ProducingType() const { return _producingType; }
    bool WithPoints() const { return _producingType == ProducingType::MoveToPoint; }

    /// Without the empty entries.
    std::vector<Ref<Node>> Points() const;
    float SpeedFactor() const { return _speedFactor; }

    /// Empty before the view wakes, and when it has none.
    const Ref<Vasker::Engine::Animator>& Animator() const { return _animator; }

    /// The local scale that makes a sibling of the producer as large as the item is before anything animates it.
    Vector3 RestingItemScale() const { return _restingItemScale; }

    std::shared_ptr<const IItemHolderConfig> ItemHolderConfig() const override;

private:
    void DeclareFields(FieldList& fields) override;
    void Awake() override;

    Ref<Episode::SearchedItemView> _searchedItemView;
    Data::ProducingType _producingType = ProducingType::AnimatorTap;
    UserInteractionType _userInteractionType = UserInteractionType::Click;
    std::vector<Ref<Node>> _points;
    float _speedFactor = 1;

    Ref<Vasker::Engine::Animator> _animator;
    Vector3 _restingItemScale{1};
};
}
