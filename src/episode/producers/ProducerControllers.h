#pragma once

#include "engine/async/Task.h"
#include "episode/producers/ProducerView.h"

#include <map>

namespace Vasker::Episode
{
/// Animates the releases of one producer. It must not outlive the producer's view, and its releases end with it.
class IProducerController
{
public:
    using OnProduced = std::function<void(SearchedItemView&)>;

    virtual ~IProducerController() = default;

    /// Gives the view of the item at `index`, and calls back when that has come to rest. With `immediately` it is there
    /// at once.
    virtual Ref<SearchedItemView> Produce(int index, OnProduced onProduced, bool immediately) = 0;

    /// Ends that release if it is under way. The item can be seen, and nothing moves it any more. A move to a point
    /// then calls back at once, and a tap's release never does.
    virtual void Interrupt(int index) = 0;
};

class ProducerControllerTap final : public IProducerController
{
public:
    explicit ProducerControllerTap(ProducerView& view) : _view{view} {}

    Ref<SearchedItemView> Produce(int index, OnProduced onProduced, bool immediately) override;
    void Interrupt(int index) override;

private:
    Task<> Release(OnProduced onProduced, bool immediately);

    ProducerView& _view;
    Subscription _release;
};

class ProducerControllerMoveToPoint final : public IProducerController
{
public:
    ProducerControllerMoveToPoint(ProducerView& view, Container& container);

    Ref<SearchedItemView> Produce(int index, OnProduced onProduced, bool immediately) override;
    void Interrupt(int index) override;

private:
    struct Movement
    {
        /// The copy's parent, which is switched off until the copy comes out. The copy's own switch is its binding's.
        Ref<Node> Cover;
        Ref<SearchedItemView> Copy;
        OnProduced Callback;
        Subscription Running;
    };

    Ref<SearchedItemView> CreateCopy(Node& cover);
    Task<> Release(int index, bool immediately);
    void Uncover(int index);
    void CallBack(int index);

    ProducerView& _view;
    Container& _container;

    /// In the space of the producer's parent, and from before any tap has shaken the producer.
    std::vector<Vector2> _points;
    std::map<int, Movement> _movements;
};

class ProducerControllerFactory
{
public:
    explicit ProducerControllerFactory(Container& container) : _container{container} {}

    /// Throws for a producing type that it does not know.
    std::unique_ptr<IProducerController> Create(ProducerView& view) const;

private:
    Container& _container;
};
}
