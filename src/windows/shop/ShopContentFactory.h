#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "core/views/DisposableBehaviour.h"
#include "windows/shop/IShopContentFactory.h"
#include "windows/shop/ShopOffers.h"

namespace Vasker::Windows
{
/// The content of the lobby's Shop screen.
class ShopView final : public DisposableBehaviour
{
public:
    Ref<ExchangeView> ExchangeViewPrefab;
    Ref<Node> BoostersExchangeViewsParent;

    /// Its first canvas group is dimmed while no video is offered.
    Ref<ExchangeView> RvExchangeView;

    /// Shown meanwhile. In its label, "{0}" stands for the balance below which videos come back.
    Ref<Node> RvNotAvailableContent;

private:
    void DeclareFields(FieldList& fields) override;
};

class ShopContentFactory final : public IShopContentFactory
{
public:
    ShopContentFactory(Container& container, IAssetsProvider& assets, const ShopOffers& offers)
        : _container{container}, _assets{assets}, _offers{offers}
    {
    }

    void Create(Node& root) override;

private:
    void SetUpVideoOffer(ShopView& view) const;

    Container& _container;
    IAssetsProvider& _assets;
    const ShopOffers& _offers;
};
}
