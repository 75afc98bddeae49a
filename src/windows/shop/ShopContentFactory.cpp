/*
 * Builds the Shop screen from its prefab: the booster offers first, then the video offer, which is
 * dimmed and replaced by a note while no video is available.
 */
#include "windows/shop/ShopContentFactory.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
namespace
{
const Registered<ShopView> Registration;

constexpr float DimmedAlpha = 0.6f;
}

void ShopView::DeclareFields(FieldList& fields)
{
    fields.Add("ExchangeViewPrefab", ExchangeViewPrefab)
        .Add("BoostersExchangeViewsParent", BoostersExchangeViewsParent);
    fields.Add("RvExchangeView", RvExchangeView).Add("RvNotAvailableContent", RvNotAvailableContent);
}

void ShopContentFactory::Create(Node& root)
{
    const Ref<ShopView> prefab = GetPrefab<ShopView>(_assets, "ShopView");
    // Without a prefab, nothing is added to the root.
    if (!prefab)
        return;

    const Ref<ShopView> view = _container.Instantiate(*prefab, root);
    _offers.CreateBoosterOffers(*view->ExchangeViewPrefab, *view->BoostersExchangeViewsParent);
    SetUpVideoOffer(*view);
}

void ShopContentFactory::SetUpVideoOffer(ShopView& view) const
{
    Label& note = *view.RvNotAvailableContent->GetComponentInChildren<Label>(Inactive::Include);
    // The label's own text is the format: "Below {0}" with a threshold of 100 becomes "Below 100".
    // That uses up the placeholder, so it is done once for each instance. fmt::runtime is needed
    // because the text isn't known at compile time.
    note.SetText(fmt::format(fmt::runtime(note.Text()), _offers.VideoThreshold()));

    Node& offer = view.RvExchangeView->HostObject();
    const auto show = [&view, group = offer.GetComponentInChildren<CanvasGroup>(Inactive::Include)](bool isAvailable) {
        group->SetAlpha(isAvailable ? 1 : DimmedAlpha);
        group->SetInteractable(isAvailable);
        view.RvNotAvailableContent->SetActive(!isAvailable);
    };
    // `show` refers to the view, so the subscription must end with it.
    _offers.FollowVideoAvailability(show).AddTo(view.Disposable());

    _offers.BindVideoOffer(*view.RvExchangeView);
    // Comes after the booster offers have been created, as those added later under the same parent
    // would follow it.
    offer.SetAsLastSibling();
}
}
