#include "engine/async/Budget.h"
#include "engine/async/CompletionSource.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
class BudgetTest : public EngineTest
{
protected:
    ~BudgetTest() override { _tasks.clear(); }

    /// Writes its name once it is let in, and holds its part until it is let go.
    void Arrive(const std::string& name, std::size_t part, std::size_t precedence = 0)
    {
        _tasks[name] = Hold(name, part, precedence, _letGo[name]).Detach();
    }

    void LetGo(const std::string& name) { _letGo.at(name).TrySetResult(); }
    void End(const std::string& name) { _tasks.at(name).Dispose(); }

    /// Takes all, gives it back, and takes all again.
    Task<> TakeTwice()
    {
        for (const std::string name : {"b", "c"})
        {
            const Subscription taken = co_await Shared.Take(10);
            Story += name + " ";
        }
    }

    Budget Shared{10};
    std::string Story;

private:
    Task<> Hold(std::string name, std::size_t part, std::size_t precedence, CompletionSource<> letGo)
    {
        const Subscription taken = co_await Shared.Take(part, precedence);
        Story += name + " ";
        co_await letGo.Wait();
    }

    std::map<std::string, CompletionSource<>> _letGo;
    std::map<std::string, Subscription> _tasks;
};

TEST_F(BudgetTest, NeverGivesOutMoreThanItHasButToOneAloneAndLetsInTheHighestPrecedenceFirst)
{
    Arrive("a", 6);
    Arrive("b", 6);
    // It would fit, but does not pass the one before it.
    Arrive("c", 3);
    Arrive("urgent", 2, 5);
    EXPECT_EQ(Story, "a urgent ");
    EXPECT_EQ(Shared.Taken(), 8);

    // Each goes on inside the call that made room, without a frame.
    LetGo("a");
    EXPECT_EQ(Story, "a urgent b ");
    LetGo("urgent");
    EXPECT_EQ(Story, "a urgent b c ");
    EXPECT_EQ(Shared.Taken(), 9);

    Arrive("huge", 25);
    Arrive("small", 1);
    LetGo("b");
    LetGo("c");
    EXPECT_EQ(Story, "a urgent b c huge ");
    EXPECT_EQ(Shared.Taken(), 25);
    LetGo("huge");
    EXPECT_EQ(Story, "a urgent b c huge small ");
    LetGo("small");
    EXPECT_EQ(Shared.Taken(), 0);
}

TEST_F(BudgetTest, ATaskThatEndsGivesBackItsPartOrLeavesTheLine)
{
    Arrive("a", 8);
    Arrive("b", 8, 1);
    Arrive("c", 2);
    Arrive("d", 9);

    // c no longer waits behind b.
    End("b");
    EXPECT_EQ(Story, "a c ");
    End("a");
    End("d");
    EXPECT_EQ(Shared.Taken(), 2);
    Arrive("e", 8);
    EXPECT_EQ(Story, "a c e ");
    EXPECT_EQ(Shared.Taken(), 10);
}

TEST_F(BudgetTest, ATaskLetInMayTakeAgainAtOnce)
{
    Arrive("a", 10);
    Subscription chain = TakeTwice().Detach();

    LetGo("a");
    EXPECT_EQ(Story, "a b c ");
    EXPECT_EQ(Shared.Taken(), 0);
    EXPECT_FALSE(chain.IsRunning());
}
}
}
