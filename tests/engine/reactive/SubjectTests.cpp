/*
 * Exercises a subject whose handlers publish, subscribe, unsubscribe, throw or destroy it in the
 * middle of a delivery. The subject sits behind a pointer so that a handler can destroy it, and
 * views and subscriptions taken earlier must cope with its absence.
 */
#include "engine/reactive/StreamTest.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class SubjectTest : public StreamTest
{
protected:
    Subscription Listen(std::function<void(int)> handler) { return Source->AsObservable().Subscribe(handler); }

    std::unique_ptr<Subject<int>> Source = std::make_unique<Subject<int>>();
};

TEST_F(SubjectTest, DeliversInOrderAndFinishesANestedDeliveryFirst)
{
    std::vector<int> heard;
    // Publishing 1 runs this handler, which publishes 2 to both handlers before the second one has
    // seen 1, hence 2 and -2 before -1.
    Listen([&](int value) {
        heard.push_back(value);
        if (value == 1)
            Source->OnNext(2);
    }).AddTo(Scope);
    Listen([&](int value) { heard.push_back(-value); }).AddTo(Scope);

    Source->OnNext(1);

    EXPECT_THAT(heard, ElementsAre(1, 2, -2, -1));
}

TEST_F(SubjectTest, SurvivesSubscribingAndUnsubscribingDuringADelivery)
{
    std::vector<int> heard;
    Subscription own;
    Subscription later;
    // The handler ends its own subscription and then still reads its capture, so the subject must
    // keep a running handler alive. The twenty newcomers stay out of the current delivery and hear
    // 2 only, which makes 1 + 20 entries.
    own = Listen([&, captured = std::vector{7}](int) {
        own.Dispose();
        later.Dispose();
        for (int count = 0; count < 20; ++count)
            Listen([&heard](int value) { heard.push_back(value); }).AddTo(Scope);
        heard.push_back(captured.front());
    });
    later = Listen([](int) { ADD_FAILURE(); });

    Source->OnNext(1);
    EXPECT_THAT(heard, ElementsAre(7));
    Source->OnNext(2);
    EXPECT_EQ(heard.size(), 21u);

    Scope.Clear();
    EXPECT_FALSE(Source->HasObservers());
}

TEST_F(SubjectTest, FallsSilentWhenDestroyedDuringADelivery)
{
    const Observable<int> view = Source->AsObservable();
    const Subscription destroyer = Listen([this](int) { Source.reset(); });
    const auto& heard = Record(view);

    Source->OnNext(1);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(destroyer.IsRunning());
    EXPECT_FALSE(view.Subscribe([] {}).IsRunning());
}

TEST_F(SubjectTest, AFailureEndsOneDeliveryAndReachesThePublisher)
{
    Listen([](int value) {
        if (value == 1)
            throw std::runtime_error{"one"};
    }).AddTo(Scope);
    const auto& heard = Record(Source->AsObservable());

    // The handler that throws stays subscribed, and the recorder behind it misses 1 but hears 2.
    EXPECT_THROW(Source->OnNext(1), std::runtime_error);
    Source->OnNext(2);

    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(SubjectTest, AHandlersCapturesMayEndOtherSubscriptionsAndTheSubject)
{
    auto inner = std::make_shared<Subscription>(Listen([](int) {}));
    auto ender = std::make_shared<Subscription>(Subscription::OnDispose([this] { Source.reset(); }));
    // Moving both pointers in leaves the handler as their last owner. Disposing of it therefore
    // ends another subscription and destroys the subject while the subject is still busy removing
    // this one.
    Subscription outer = Listen([inner = std::move(inner), ender = std::move(ender)](int) {});

    outer.Dispose();

    EXPECT_EQ(Source, nullptr);
}
}
}
