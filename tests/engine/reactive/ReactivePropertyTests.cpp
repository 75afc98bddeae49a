/*
 * Checks what subscribers of properties, dictionaries and lists hear: the current value on
 * subscribing, then the changes, even when a handler sets, grows or destroys the very object that
 * is calling it. Record gathers what a stream tells into a list, and the assertions compare that
 * list in order. The order of subscribing is part of each scenario, because handlers run in that
 * order and a nested change reaches everybody before the outer call goes on.
 */
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/ReactiveList.h"
#include "engine/reactive/StreamTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

using ReactivePropertyTest = StreamTest;

TEST_F(ReactivePropertyTest, TellsItsCurrentValueAndThenOnlyChanges)
{
    ReactiveProperty<int> coins{1};
    const auto& values = Record(coins);
    const auto& changes = Record(coins.Changes());

    // Setting an equal value is silent, so the second 2 in both lists comes from the forced notice
    // alone.
    coins.Set(1);
    coins.Set(2);
    coins.SetAndForceNotify(2);

    EXPECT_THAT(values, ElementsAre(1, 2, 2));
    EXPECT_THAT(changes, ElementsAre(2, 2));
}

TEST_F(ReactivePropertyTest, NobodyEndsUpWithAStaleValueAfterANestedSet)
{
    ReactiveProperty<int> level{20};
    const auto& earlier = Record(level);
    // The limit acts at once: subscribing hands it 20, and it sets 10 before the later recorder
    // exists. On 30 the nested 10 goes out first, and the outer call then skips the later
    // recorder, which would otherwise end on 30.
    level.Subscribe([&level](int value) { level.Set(std::min(value, 10)); }).AddTo(Scope);
    const auto& later = Record(level);

    level.Set(5);
    level.Set(30);

    EXPECT_THAT(earlier, ElementsAre(20, 10, 5, 30, 10));
    EXPECT_THAT(later, ElementsAre(10, 5, 10));
}

TEST_F(ReactivePropertyTest, AFailureOfTheFirstCallLeavesNoSubscription)
{
    ReactiveProperty<int> value;

    EXPECT_THROW(value.Subscribe([] { throw std::runtime_error{"first"}; }).AddTo(Scope), std::runtime_error);
    // A subscription left behind would throw again here, since 1 differs from the initial 0.
    EXPECT_NO_THROW(value.Set(1));
}

TEST_F(ReactivePropertyTest, MayBeDestroyedByASubscriberWhileItsViewKeepsTheLastValue)
{
    for (const std::string fatal : {"the first value", "a later value"})
    {
        auto text = std::make_unique<ReactiveProperty<std::string>>("the first value");
        const ReadOnlyReactiveProperty<std::string> view = *text;
        const Subscription destroyer = text->Subscribe([&](const std::string& value) {
            if (value == fatal)
                text.reset();
        });
        // In the first round the handler has already destroyed the property while subscribing, so
        // there is nothing left to set.
        if (text)
            text->Set(fatal);

        EXPECT_FALSE(destroyer.IsRunning());
        EXPECT_THAT(Record(view), ElementsAre(fatal));
    }
}

TEST_F(ReactivePropertyTest, ADerivedPropertyFollowsItsSourceUntilItsScopeEnds)
{
    Subject<int> source;
    CompositeDisposable owner;
    const auto isEven = ToProperty(source.AsObservable().Select([](int value) { return value % 2 == 0; }), owner, true);
    const auto& heard = Record(isEven);

    // 2 gives true again and 5 gives false again, so only 3 is heard after the initial true.
    for (const int value : {2, 3, 5})
        source.OnNext(value);
    owner.Clear();
    source.OnNext(6);

    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_FALSE(isEven.Value());
    EXPECT_FALSE(source.HasObservers());
}

using ReactiveCollectionTest = StreamTest;

TEST_F(ReactiveCollectionTest, ADictionaryKeepsItsOrderAndTellsOfNewAndReplacedEntries)
{
    auto goals = std::make_unique<ReactiveDictionary<std::string, int>>();
    const ReadOnlyReactiveDictionary<std::string, int> view = *goals;
    const auto& counts = Record(view.Count());
    const auto& added = Record(view.Added());
    const auto& replaced = Record(view.Replaced());
    goals->Set("gone", 0);
    goals->Clear();
    // Subscribed after the recorder of replacements, so that one hears pear's 3 before the
    // dictionary goes.
    view.Replaced().Subscribe([&goals] { goals.reset(); }).AddTo(Scope);

    goals->Set("pear", 1);
    goals->Set("apple", 2);
    goals->Set("pear", 3);

    EXPECT_THAT(counts, ElementsAre(0, 1, 0, 1, 2));
    EXPECT_THAT(added, ElementsAre(Pair("gone", 0), Pair("pear", 1), Pair("apple", 2)));
    EXPECT_THAT(replaced, ElementsAre(Pair("pear", 3)));
    EXPECT_THAT(std::vector(view.Entries().begin(), view.Entries().end()),
                ElementsAre(Pair("pear", 3), Pair("apple", 2)));
}

TEST_F(ReactiveCollectionTest, AListMayGrowWhileItTellsOfAnItem)
{
    ReactiveList<int> list;
    // Without Take(1) the nested Add would call this handler again without end.
    list.Added().Take(1).Subscribe([&list] { list.Add(2); }).AddTo(Scope);
    const auto& added = Record(list.Added());

    list.Add(1);

    EXPECT_THAT(list.Items(), ElementsAre(1, 2));
    EXPECT_THAT(added, ElementsAre(2, 1));
}
}
}
