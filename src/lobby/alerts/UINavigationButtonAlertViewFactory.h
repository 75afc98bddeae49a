/*
 * Lets callers get an alert mark through an interface, without knowing that it comes from an asset
 * template.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "lobby/alerts/UINavigationButtonAlertView.h"

namespace Vasker::Lobby
{
class IUINavigationButtonAlertViewFactory
{
public:
    virtual ~IUINavigationButtonAlertViewFactory() = default;

    virtual Ref<UINavigationButtonAlertView> Create(Node& parent) = 0;
};

class UINavigationButtonAlertViewFactory final : public IUINavigationButtonAlertViewFactory
{
public:
    explicit UINavigationButtonAlertViewFactory(IAssetsProvider& assets) : _assets{assets} {}

    Ref<UINavigationButtonAlertView> Create(Node& parent) override;

private:
    /* Held by reference, so the provider must outlive the factory. */
    IAssetsProvider& _assets;
};
}
