/*
 * Registers the classes behind purchases with the container, most of them under their interfaces.
 */
#include "windows/purchases/PurchaseModelsInstaller.h"

#include "windows/purchases/PurchaseViewModel.h"
#include "windows/purchases/TextSpriteProvider.h"
#include "windows/purchases/ValuableChangeObserver.h"

namespace Vasker::Windows
{
void PurchaseModelsInstaller::InstallBindings(Container& container)
{
    container.Bind<ValuableChangeObserver, IValuableChangeObserver>();
    // Each offer needs a view-model of its own, as one holds a single model at a time.
    container.Bind<PurchaseViewModel>().Transient();
    container.Bind<TextSpriteProvider, ITextSpriteProvider>();
    container.Bind<PurchaseStrategyFactory, IPurchaseStrategyFactory>();
    container.Bind<CurrencyExchangeService, ICurrencyExchangeService, IExchangeEvents>();
}
}
