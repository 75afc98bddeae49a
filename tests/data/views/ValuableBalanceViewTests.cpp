/*
 * Tests labels that show a balance at once and follow a later change by waiting a second and then
 * counting for half a second. The container hands the same storage to the view and to the test, so
 * a test changes the storage and lets time run. ShownAfter reads the label of the view shown last.
 */
#include "data/views/ValuableBalanceView.h"
#include "engine/async/FrameLoop.h"
#include "engine/di/SceneContainers.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
namespace
{
template <class T>
class Balances final : public IUserDataProvider<ValuableStorage<T>>
{
public:
    const std::shared_ptr<ValuableStorage<T>>& Data() const override { return _storage; }
    const std::shared_ptr<ValuableStorage<T>>& GetData() override { return _storage; }

private:
    std::shared_ptr<ValuableStorage<T>> _storage = std::make_shared<ValuableStorage<T>>();
};

void BindBalances(Container& container)
{
    // Bound under both types so that Storage can resolve the class itself while a view asks for
    // the interface, and both reach one object.
    container.Bind<Balances<CurrencyType>, IUserDataProvider<ValuableStorage<CurrencyType>>>();
    container.Bind<Balances<BoosterType>, IUserDataProvider<ValuableStorage<BoosterType>>>();
}

class ValuableBalanceViewTest : public EngineTest
{
protected:
    ValuableBalanceViewTest() { Storage<CurrencyType>().AddNewValuableIfNotExists(CurrencyType::Coin, 120); }

    template <class T>
    ValuableStorage<T>& Storage()
    {
        return *Project.Resolve<Balances<T>>().Data();
    }

    Ref<Node> Show(const std::string& component)
    {
        // The path "." points at the node itself, which carries the Label that receives the
        // number.
        const Ref<Node> node = Project.Instantiate(*Read("<Node><Label/><" + component + R"( valueText="."/></Node>)"));
        _label = node->GetComponent<Label>();
        return node;
    }

    Ref<CurrencyBalanceView> ShowCoins() { return Show("CurrencyBalanceView")->GetComponent<CurrencyBalanceView>(); }
    void AddCoins(int amount) { Storage<CurrencyType>().ChangeAmount(CurrencyType::Coin, amount); }

    int ShownAfter(Seconds duration)
    {
        RunFor(duration);
        return std::stoi(_label->Text());
    }

    Container& Project = Compose(TheEngine->Scenes(), {.Project = BindBalances});

private:
    Ref<Label> _label;
};

TEST_F(ValuableBalanceViewTest, ShowsTheBalanceAtOnceAndCountsEvenlyToEachNewOneAfterASecond)
{
    ShowCoins();
    EXPECT_EQ(ShownAfter(0s), 120);

    AddCoins(30);
    EXPECT_EQ(ShownAfter(0.95s), 120);
    // At 1.25 s the count is halfway from 120 to 150, hence 135; at 1.55 s it is over. The fall
    // from 150 to 90 passes 120 at the same point.
    EXPECT_NEAR(ShownAfter(0.3s), 135, 1);
    EXPECT_EQ(ShownAfter(0.3s), 150);

    AddCoins(-60);
    EXPECT_NEAR(ShownAfter(1.25s), 120, 2);
    EXPECT_EQ(ShownAfter(0.3s), 90);
}

TEST_F(ValuableBalanceViewTest, LatestChangeStaysOnScreenHoweverTheCountsOverlap)
{
    const Ref<CurrencyBalanceView> view = ShowCoins();
    AddCoins(30);
    RunFor(0.2s);
    AddCoins(20);
    // This is 1.25 s after the second change, so its count is halfway from 150 to 170. The first
    // count is still running then, and must not overwrite it.
    EXPECT_NEAR(ShownAfter(1.25s), 160, 1);
    EXPECT_EQ(ShownAfter(0.3s), 170);

    view->HostObject().SetActive(false);
    AddCoins(500);
    AddCoins(-600);
    // Switched off, the view still arrives at 170 + 500 - 600 = 70.
    EXPECT_EQ(ShownAfter(1.6s), 70);
}

TEST_F(ValuableBalanceViewTest, WaitsInRealTimeAndCountsInGameTime)
{
    ShowCoins();
    TheEngine->Frames().SetTimeScale(0);
    AddCoins(30);
    // With game time stopped the wait of a second runs out, but the count cannot move. Once time
    // runs again, 0.55 s are enough for the whole count.
    EXPECT_EQ(ShownAfter(2s), 120);

    TheEngine->Frames().SetTimeScale(1);
    EXPECT_EQ(ShownAfter(0.55s), 150);
}

TEST_F(ValuableBalanceViewTest, EveryWaitAndCountEndsWithTheView)
{
    const Ref<CurrencyBalanceView> view = ShowCoins();
    // Twelve changes at steps of 0.1 s take 1.2 s, so the view is destroyed with some counts
    // running and later waits still pending.
    for (int change = 0; change < 12; ++change)
    {
        AddCoins(100);
        RunFor(0.1s);
    }
    view->DestroyImmediate();
    const int last = ShownAfter(0s);
    AddCoins(1);
    EXPECT_EQ(ShownAfter(2s), last);
}

TEST_F(ValuableBalanceViewTest, BoosterViewShowsItsOwnKindAndZeroForOneThatIsMissing)
{
    Storage<BoosterType>().AddNewValuableIfNotExists(BoosterType::Magnet, 4);
    Show(R"(BoosterBalanceView ValuableType="Magnet")");
    EXPECT_EQ(ShownAfter(0s), 4);
    Show(R"(BoosterBalanceView ValuableType="Compass")");
    EXPECT_EQ(ShownAfter(0s), 0);
}

TEST_F(ValuableBalanceViewTest, GoesBackBeforeTheLatestChangeAndCountsWhenTriggered)
{
    Subject<> trigger;
    ShowCoins()->ForceUpdateToPrevValue(trigger.AsObservable());
    // No change has been made yet, so there is no value to go back to and the trigger is not
    // watched.
    EXPECT_FALSE(trigger.HasObservers());

    AddCoins(5);
    AddCoins(30);
    const Ref<CurrencyBalanceView> view = ShowCoins();
    view->ForceUpdateToPrevValue(trigger.AsObservable());
    // The balance is 155 and its latest change was 30, so even a view created afterwards shows
    // 125, and stays there until triggered.
    EXPECT_EQ(ShownAfter(2s), 125);

    AddCoins(30);
    RunFor(2s);
    trigger.OnNext();
    // The wait of a second starts at the trigger; the count then runs from 125 to 185 and is at
    // 155 halfway.
    EXPECT_NEAR(ShownAfter(1.25s), 155, 2);
    EXPECT_EQ(ShownAfter(0.3s), 185);

    view->DestroyImmediate();
    EXPECT_FALSE(trigger.HasObservers());
}
}
}
