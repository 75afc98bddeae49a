#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/scene/ComponentPool.h"
#include "episode/hints/CircleHintView.h"

namespace Vasker::Episode
{
class FieldHintViewFactory
{
public:
    static constexpr std::string_view Address = "CircleHintView";

    explicit FieldHintViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    /// The component of the loaded template, not a copy.
    CircleHintView& Create() const;

private:
    IAssetsProvider& _assets;
};

class IFieldHintViewPool
{
public:
    virtual ~IFieldHintViewPool() = default;

    virtual Ref<CircleHintView> Rent() = 0;

    /// Hides it and takes it off its parent.
    virtual void Return(Ref<CircleHintView> circle) = 0;

    /// Destroys the circles that are not rented.
    virtual void Clear() = 0;
};

class FieldHintViewPool final : public IFieldHintViewPool
{
public:
    FieldHintViewPool(const FieldHintViewFactory& factory, Container& container);

    Ref<CircleHintView> Rent() override { return _circles.Rent(); }
    void Return(Ref<CircleHintView> circle) override;
    void Clear() override { _circles.Clear(); }

private:
    ComponentPool<CircleHintView> _circles;
};
}
