/*
 * Checks how the message broker delivers: a published message goes to the subscribers of each
 * interface it implements and then to those of its own type. Most tests note in one list who heard
 * what, so the order of delivery can be compared as well. Others check what happens on nested
 * messages, failures, several threads and disposal. Subscriptions last until the scope or the
 * receiver that holds them lets go.
 */
#include "core/messages/MessageBrokerService.h"
#include "core/messages/MessagePlacement.h"
#include "core/messages/MessageReceiver.h"

#include <gmock/gmock.h>

#include <thread>

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct MessageCounted final : IMessage
{
    int Count = 0;
};

class IMessageLoud : public MessageInterface<IMessageLoud, IMessagePlacement>
{
};

/// Reaches IMessagePlacement by two roads.
class MessageBell final : public Implements<IMessageLoud, IMessageActionButton>
{
    std::string_view Placement() const override { return "bell"; }
};

class MessageBrokerTest : public testing::Test
{
protected:
    template <class T>
    void Listen(std::string name)
    {
        Broker.Receive<T>().Subscribe([this, name] { Heard.push_back(name); }).AddTo(Scope);
    }

    MessageBrokerService Broker;
    std::vector<std::string> Heard;
    // Declared last and so destroyed first, while the broker and the list that the subscribers
    // write to still exist.
    CompositeDisposable Scope;
};

TEST_F(MessageBrokerTest, ServesEachInterfaceOnceInDeclaredOrderAndThenTheExactType)
{
    // With nobody listening yet, publishing does nothing, and the message is not kept for those
    // who come later.
    Broker.Publish(MessageBell{});
    Listen<MessageBell>("exact");
    Listen<IMessageActionButton>("button");
    Listen<IMessagePlacement>("placement");
    Listen<IMessageLoud>("loud");
    Listen<IMessageLoud>("loud again");
    Listen<MessageCounted>("other");

    const MessageBell bell;
    Broker.Publish(bell);
    // Interfaces are walked in depth: the loud one, its base, then the button. The base is met
    // again through the button but served once. The order of subscribing counts only within one
    // type.
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("loud", "loud again", "placement", "button", "exact"));

    // The type named at the call decides.
    Broker.Publish<IMessageLoud>(bell);
    // Seen as IMessageLoud, that interface is now the exact type and comes last, after its base.
    // The button's and the bell's subscribers hear nothing.
    EXPECT_THAT(Heard, ElementsAre("placement", "loud", "loud again"));
}

TEST_F(MessageBrokerTest, EveryKindOfPlacementArrivesWithItsTag)
{
    // The virtual destructor makes the type polymorphic, so the run-time type can be found through
    // a reference to the base. That is why the tag below is ShopButton although the call names
    // Button.
    struct Button
    {
        virtual ~Button() = default;
    };
    struct ShopButton : Button
    {
    };
    Broker.Receive<IMessagePlacement>()
        .Subscribe([this](const IMessagePlacement& message) { Heard.emplace_back(message.Placement()); })
        .AddTo(Scope);

    Broker.Publish(MessagePlacement{Placements::Game::WrongTap});
    Broker.Publish(MessageActionButton::Create<Button>(ShopButton{}));
    Broker.Publish(MessageBell{});

    EXPECT_THAT(Heard, ElementsAre("msg_wrong_tap", "ShopButton", "bell"));
}

TEST_F(MessageBrokerTest, ANestedMessageGoesFirstAndAFailureEndsTheDelivery)
{
    // Publishing from within a delivery must not block its own thread. The inner message is
    // delivered in full before the outer one reaches its next subscriber, so "nested" comes before
    // "loud".
    Broker.Receive<IMessageLoud>().Subscribe([this] { Broker.Publish(MessageCounted{}); }).AddTo(Scope);
    Listen<IMessageLoud>("loud");
    Listen<MessageCounted>("nested");
    Broker.Receive<IMessagePlacement>().Subscribe([] { throw std::runtime_error{"broken"}; }).AddTo(Scope);
    Listen<MessageBell>("exact");

    // The failure reaches the publisher, and the subscriber of the exact type, which would have
    // been next, is left out.
    EXPECT_THROW(Broker.Publish(MessageBell{}), std::runtime_error);
    // From another thread, which would wait for ever on a lock that the failure had left taken.
    std::jthread{[this] { Broker.Publish(MessageCounted{}); }}.join();

    EXPECT_THAT(Heard, ElementsAre("nested", "loud", "nested"));
}

TEST_F(MessageBrokerTest, ASubscriberHearsOneThreadAtATime)
{
    int sum = 0;
    const auto add = [&sum](const MessageCounted& message) {
        // Reading, yielding and writing back loses counts as soon as two threads are in here
        // together, so only a broker that lets one in at a time reaches 2000.
        const int before = sum;
        std::this_thread::yield();
        sum = before + message.Count;
    };
    Broker.Receive<MessageCounted>().Subscribe(add).AddTo(Scope);

    const auto publish = [this] {
        for (int index = 0; index < 1000; ++index)
            Broker.Publish(MessageCounted{.Count = 1});
    };
    {
        // Both threads are joined at the end of this block, before the sum is read.
        const std::jthread first{publish}, second{publish};
    }
    EXPECT_EQ(sum, 2000);
}

TEST_F(MessageBrokerTest, AReceiverListensFromItsInitialisationToItsDisposal)
{
    class Receiver final : public MessageReceiver<MessageCounted, IMessagePlacement>
    {
    public:
        explicit Receiver(IMessageBrokerService& broker) : MessageReceiver{broker} {}

        std::vector<std::string> Heard;

    private:
        void OnReceive(const MessageCounted& message) override { Heard.push_back(std::to_string(message.Count)); }
        void OnReceive(const IMessagePlacement& message) override { Heard.emplace_back(message.Placement()); }
    };
    Receiver receiver{Broker};
    const auto publish = [this](int count) {
        Broker.Publish(MessageCounted{.Count = count});
        Broker.Publish(MessageBell{});
    };

    publish(1);
    receiver.Initialize();
    publish(2);
    receiver.Dispose();
    publish(3);

    EXPECT_THAT(receiver.Heard, ElementsAre("2", "bell"));
}

TEST_F(MessageBrokerTest, ADisposedBrokerIsSilentAndTakesNoSubscribers)
{
    AbstractMessageBroker broker;
    const MessageCounted message;
    // Any delivery would leave an empty string in Heard, so the list shows even a message without
    // content.
    broker.Receive(typeid(message)).Subscribe([this] { Heard.emplace_back(); }).AddTo(Scope);

    broker.Dispose();
    broker.Publish({}, {typeid(message), &message});

    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THROW(broker.Receive(typeid(message)), std::logic_error);
}
}
}
