/*
 * Declares the source of booster icons and the factory of booster buttons, which asks the first
 * for the picture of each button. Both load through the assets provider, and their interfaces keep
 * asset addresses away from callers.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "data/valuables/ValuableTypes.h"
#include "episode/boosters/BoosterView.h"

namespace Vasker::Episode
{
class IBoosterIconProvider
{
public:
    virtual ~IBoosterIconProvider() = default;

    virtual Ref<Sprite> GetIcon(BoosterType boosterType) const = 0;
};

class BoosterIconProvider final : public IBoosterIconProvider
{
public:
    static constexpr std::string_view AddressPrefix = "booster_icon_";

    explicit BoosterIconProvider(IAssetsProvider& assets) : _assets{assets} {}

    Ref<Sprite> GetIcon(BoosterType boosterType) const override;

private:
    IAssetsProvider& _assets;
};

class IBoosterViewFactory
{
public:
    virtual ~IBoosterViewFactory() = default;

    /* The view comes with its icon only; amount, badges and clicks are for the caller to bind. */
    virtual Ref<IBoosterView> Create(BoosterType boosterType, Node& parent) const = 0;
};

class BoosterViewFactory final : public IBoosterViewFactory
{
public:
    /* One template serves all types, so a new type needs only an icon. */
    static constexpr std::string_view PrefabAddress = "BoosterView";

    BoosterViewFactory(IAssetsProvider& assets, const IBoosterIconProvider& icons) : _assets{assets}, _icons{icons} {}

    Ref<IBoosterView> Create(BoosterType boosterType, Node& parent) const override;

private:
    IAssetsProvider& _assets;
    const IBoosterIconProvider& _icons;
};
}
