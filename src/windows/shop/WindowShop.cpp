/*
 * Fills the shop window with offers as it opens, and opens that window when a
 * MessageBoosterNotEnoughOnClick arrives.
 */
#include "windows/shop/WindowShop.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
namespace
{
const Registered<WindowShop> Registration;
}

void WindowShop::DeclareFields(FieldList& fields)
{
    // This override replaces the base's, whose fields would otherwise not be declared.
    Window::DeclareFields(fields);
    fields.Add("root", _root).Add("exchangeViewPrefab", _exchangeViewPrefab).Add("rvExchangeView", _rvExchangeView);
}

void WindowShop::OnOpening()
{
    _offers->CreateBoosterOffers(*_exchangeViewPrefab, *_root);
    _offers->BindVideoOffer(*_rvExchangeView);

    const auto show = [this](bool isAvailable) { _rvExchangeView->HostObject().SetActive(isAvailable); };
    // Hiding the offer doesn't destroy it, so the subscription lives on and can show it again.
    _offers->FollowVideoAvailability(show).AddTo(_rvExchangeView->Disposable());
}

void ShopWindowOpener::OnReceive(const MessageBoosterNotEnoughOnClick&)
{
    _windows.OpenInCurrentLayer<WindowShop>();
}
}
