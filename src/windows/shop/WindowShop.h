#pragma once

#include "core/messages/MessageReceiver.h"
#include "data/boosters/MessageBoosterNotEnoughOnClick.h"
#include "windows/bases/Window.h"
#include "windows/shop/ShopOffers.h"

namespace Vasker::Windows
{
/// The shop during an episode. Unlike the Shop screen, it leaves the video out while that is not offered.
class WindowShop final : public Window
{
    void DeclareFields(FieldList& fields) override;
    void OnOpening() override;

    Injected<const ShopOffers> _offers{this};
    Ref<Node> _root;
    Ref<ExchangeView> _exchangeViewPrefab;
    Ref<ExchangeView> _rvExchangeView;
};

class ShopWindowOpener final : public MessageReceiver<MessageBoosterNotEnoughOnClick>
{
public:
    ShopWindowOpener(IMessageBrokerService& broker, IWindowsService& windows)
        : MessageReceiver{broker}, _windows{windows}
    {
    }

private:
    void OnReceive(const MessageBoosterNotEnoughOnClick& message) override;

    IWindowsService& _windows;
};
}
