/*
 * Binds the shop's services in two groups: the setup of offer views, and what the screen, the
 * window and the purchase effects need.
 */
#include "windows/shop/ShopInstallers.h"

#include "windows/shop/PurchaseEffectPresenter.h"
#include "windows/shop/ShopContentFactory.h"
#include "windows/shop/WindowShop.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
void ShopInstaller::InstallBindings(Container& container)
{
    container.Bind<ExchangeViewSetupService, IExchangeViewSetupService>();
}

void ShopContentCommonInstaller::InstallBindings(Container& container)
{
    container.Bind<ShopOffers>();
    container.Bind<ShopContentFactory, IShopContentFactory>();
    // Nothing has to ask for the opener, as it works by listening, so it is bound eagerly.
    container.Bind<ShopWindowOpener>().Eager();
    container.Bind<PurchaseEffectPresenter, IBaseInitializable>();
}
}
