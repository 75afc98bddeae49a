/*
 * Each test sends numbers through a stream operator and checks which values come out, when they
 * do, and when the subscription is over. Send delivers through Source at once, while operators
 * that wait for frames need RunFrames to go on. Several tests send, throw or dispose from inside a
 * handler, since an operator's state must already be right at that moment.
 */
#include "engine/async/FrameLoop.h"
#include "engine/reactive/Combine.h"
#include "engine/reactive/FirstValue.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/StreamTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class OperatorTest : public StreamTest
{
protected:
    void Send(std::initializer_list<int> values)
    {
        for (const int value : values)
            Source.OnNext(value);
    }

    Subject<int> Source;
    // Initialised from Source, so it has to be declared after it.
    Observable<int> Numbers = Source.AsObservable();
};

// Each stream is subscribed to twice. If a count or the last value were kept in the stream rather
// than in the subscription, the second round would differ: Take(3) would have nothing left to
// give.
TEST_F(OperatorTest, EachSubscriptionCountsAndRemembersForItself)
{
    const std::pair<Observable<int>, std::vector<int>> cases[] = {
        {Numbers.Where([](int value) { return value > 1; }), {2, 3}},
        {Numbers.Select(std::negate{}), {-1, -1, -2, -1, -3}},
        {Numbers.Skip(3), {1, 3}},
        {Numbers.Take(3), {1, 1, 2}},
        {Numbers.Take(0), {}},
        {Numbers.DistinctUntilChanged(), {1, 2, 1, 3}},
        {Numbers.StartWith(9).Take(2), {9, 1}},
        {Merge(Numbers.Take(1), Numbers.Skip(4)), {1, 3}},
    };
    for (const auto& [stream, expected] : cases)
    {
        for (int round = 0; round < 2; ++round)
        {
            const auto& heard = Record(stream);
            Send({1, 1, 2, 1, 3});
            EXPECT_EQ(heard, expected);
        }
    }
}

// The property delivers while Subscribe is still running, and the nested handler sends 2 while it
// handles 1. Take must count its value before passing it on, or that 2 would be a second call.
TEST_F(OperatorTest, TakeIsOverAfterItsLastValueHoweverThatIsDelivered)
{
    const ReactiveProperty<bool> isSynced{true};
    int calls = 0;
    const Subscription atOnce = isSynced.Where(std::identity{}).Take(1).Subscribe([&calls] { ++calls; });
    const Subscription nested = Numbers.Take(1).Subscribe([&] {
        ++calls;
        Send({2});
    });
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_TRUE(nested.IsRunning());

    Send({1});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(nested.IsRunning());

    // The exception reaches the sender, and yet the subscription has ended.
    const Subscription failing = Numbers.Take(1).Subscribe([] { throw std::runtime_error{"only once"}; });
    EXPECT_THROW(Send({1}), std::runtime_error);
    EXPECT_FALSE(Source.HasObservers());
}

// Both values of one frame are kept. Take is finished once 3 arrives, but the subscription runs
// one frame longer, until 3 is handed over.
TEST_F(OperatorTest, DelayFrameKeepsEveryValueAndRunsUntilTheLastIsOut)
{
    std::vector<int> heard;
    const Subscription delayed = Numbers.Take(3).DelayFrame(1).Subscribe([&](int value) { heard.push_back(value); });

    Send({1, 2});
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    Send({3});
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_TRUE(delayed.IsRunning());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    EXPECT_FALSE(delayed.IsRunning());
}

TEST_F(OperatorTest, ThrottleFrameWaitsForAWholeQuietFrameWhateverThePhaseOfTheValues)
{
    // One value per frame, sent early or late in it, must hold the stream back equally; after the
    // sender stops, one frame brings out the last value alone.
    for (const FramePhase phase : {FramePhase::Input, FramePhase::LateUpdate})
    {
        const auto& heard = Record(Numbers.ThrottleFrame(1));
        int last = 0;
        Subscription sender = TheEngine->Frames().On(phase, [&] { Send({++last}); });
        RunFrames(3);
        EXPECT_THAT(heard, IsEmpty());

        sender.Dispose();
        RunFrames();
        EXPECT_THAT(heard, ElementsAre(3));
    }
}

TEST_F(OperatorTest, ValuesStillOnTheirWayEndWithTheSubscription)
{
    for (const Observable<int>& stream : {Numbers.DelayFrame(1), Numbers.ThrottleFrame(1)})
    {
        int calls = 0;
        // Declared apart from its assignment because the handler uses it. Both operators deliver
        // in a later frame, when it is already set.
        Subscription own;
        own = stream.Subscribe([&] {
            Send({3});
            // The waiting values, among them the 3 just sent, must not arrive after this.
            own.Dispose();
            ++calls;
        });
        Send({1, 2});
        RunFrames(3);
        EXPECT_EQ(calls, 1);
    }
}

// The first burst is closed by the quiet frame, the second by the flush. The quiet frame after the
// flush finds nothing collected and must not add an empty list.
TEST_F(OperatorTest, BufferHandsOverEachBurstOnceWhicheverStreamClosesIt)
{
    Subject<> flush;
    const auto& batches = Record(Numbers.Buffer(Merge(Numbers.ThrottleFrame(1).AsUnit(), flush.AsObservable())));

    Send({1, 2});
    RunFrames();
    Send({3});
    flush.OnNext();
    RunFrames(2);

    EXPECT_THAT(batches, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

// Nothing comes out for 10 or 20 until the 1 arrives: 20 - 1 is 19, and then 30 - 1 is 29.
TEST_F(OperatorTest, CombineLatestWaitsForAValueOfEachStream)
{
    ReactiveProperty<int> target{10};
    const auto& remaining = Record(CombineLatest(target, Numbers, std::minus{}));
    const auto& lists = Record(CombineLatest<int>({target, Numbers}));

    target.Set(20);
    Send({1});
    target.Set(30);

    EXPECT_THAT(remaining, ElementsAre(19, 29));
    EXPECT_THAT(lists, ElementsAre(ElementsAre(20, 1), ElementsAre(30, 1)));
    // With no streams to wait for, one empty list comes at once.
    EXPECT_THAT(Record(CombineLatest<bool>({})), ElementsAre(IsEmpty()));
}

TEST_F(OperatorTest, FirstValueEndsWithAValueItsTokenOrItsTask)
{
    const ReactiveProperty<int> current{4};
    EXPECT_EQ(FirstValue(current).Result(), 4);

    CancellationTokenSource cancellation;
    Task<int> served = FirstValue(Numbers);
    Task<int> canceled = FirstValue(Numbers.Skip(5), cancellation.Token());
    // The task is dropped right away, which must end its subscription.
    static_cast<void>(FirstValue(Numbers));
    Send({1, 2});
    cancellation.Cancel();

    EXPECT_EQ(std::move(served).Result(), 1);
    EXPECT_THROW(std::move(canceled).Result(), OperationCanceled);
    // Holds only if all three have let go: by a value, by the token and by the dropped task.
    EXPECT_FALSE(Source.HasObservers());
}
}
}
