#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Lifecycle.h"
#include "episode/wrongtaps/WrongMarker.h"

namespace Vasker::Episode
{
class IWrongMarkerAddressProvider
{
public:
    virtual ~IWrongMarkerAddressProvider() = default;

    /// Of the selected type's template.
    virtual std::string_view Address() const = 0;
};

class WrongMarkerViewFactory final : public IWrongMarkerAddressProvider
{
public:
    static constexpr WrongMarkerType SELECTED_TYPE = WrongMarkerType::CircleIncreasing;
    static constexpr std::string_view DEFAULT_ADDRESS = "WrongMain";
    static constexpr std::string_view CIRCLE_ADDRESS = "WrongMarkerCircle";

    explicit WrongMarkerViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    static std::string_view GetAddress(WrongMarkerType type);
    std::string_view Address() const override { return GetAddress(SELECTED_TYPE); }

    /// The template's own component, not a copy. Empty, with an error logged, when that is not loaded.
    Ref<WrongMarker> Create() const;

private:
    IAssetsProvider& _assets;
};

class WrongMarkerBehaviourFactory
{
public:
    std::unique_ptr<WrongMarkerBehaviour> Create(WrongMarkerType type = WrongMarkerViewFactory::SELECTED_TYPE) const;
};

/// The game scene's factories, for code outside its container. They are null while there is no such scene.
class WrongMarkerProvider final : public IDisposable
{
public:
    WrongMarkerProvider(const WrongMarkerViewFactory& views, const WrongMarkerBehaviourFactory& behaviours);

    static const WrongMarkerViewFactory* ViewFactory() { return _current ? &_current->_views : nullptr; }
    static const WrongMarkerBehaviourFactory* BehaviourFactory() { return _current ? &_current->_behaviours : nullptr; }

    void Dispose() override;

private:
    static inline const WrongMarkerProvider* _current = nullptr;

    const WrongMarkerViewFactory& _views;
    const WrongMarkerBehaviourFactory& _behaviours;
};
}
