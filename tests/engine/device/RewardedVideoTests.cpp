/*
 * Plays the presenter's part for rewarded videos and records all that happens as words in one
 * Story, so each check covers both the events and their order. Show starts Play, which waits on
 * Outcome until the test completes it or the showing is cancelled. TakeStory empties the record
 * between steps.
 */
#include "engine/async/CompletionSource.h"
#include "engine/base/ScopeExit.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
class RewardedVideoTest : public EngineTest, protected IRewardedVideoPresenter
{
protected:
    RewardedVideoTest()
    {
        Video.StatusChanged()
            .Subscribe([this](bool isReady) { Story += isReady ? "ready " : "busy "; })
            .AddTo(Watching);
    }

    Task<bool> Play(std::string placement) override
    {
        Story += placement + " ";
        // Runs however the coroutine ends, by a result, an exception or cancellation, so "down"
        // shows that the card was removed.
        const ScopeExit takeDown{[this] { Story += "down "; }};
        // A completed source cannot be completed again, so each showing needs a fresh one.
        Outcome = {};
        co_return co_await Outcome.Wait();
    }

    Subscription Show()
    {
        return Video.Show("card", [this] { Story += "rewarded "; }, [this] { Story += "closed "; });
    }

    std::string TakeStory() { return std::exchange(Story, {}); }

    IRewardedVideo& Video = Device.RewardedVideo();
    CompletionSource<bool> Outcome;
    std::string Story;
    CompositeDisposable Watching;
};

TEST_F(RewardedVideoTest, OnlyAVideoWatchedToTheEndIsRewarded)
{
    // With no presenter attached the request closes at once.
    Show().Dispose();
    const Subscription attached = Video.Attach(*this);
    EXPECT_EQ(TakeStory(), "closed ready ");

    Subscription showing = Show();
    // A second request during a showing is closed without disturbing the first.
    Show().Dispose();
    Outcome.TrySetResult(true);
    EXPECT_EQ(TakeStory(), "busy card closed down ready rewarded ");

    showing = Show();
    Outcome.TrySetResult(false);
    EXPECT_EQ(TakeStory(), "busy card down ready closed ");

    showing = Show();
    Outcome.TrySetException(std::make_exception_ptr(std::runtime_error{"No card"}));
    EXPECT_EQ(TakeStory(), "busy card down ready closed ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No card"));
}

TEST_F(RewardedVideoTest, AVideoEndsWithWhoeverAskedOrWithItsPresenter)
{
    Subscription attached = Video.Attach(*this);
    Show().Dispose();
    EXPECT_EQ(TakeStory(), "ready busy card down ready ");

    Subscription showing = Show();
    // No "ready" follows, as no presenter is left.
    attached.Dispose();
    EXPECT_EQ(TakeStory(), "busy card down closed ");

    attached = Video.Attach(*this);
    showing = Show();
    Outcome.TrySetResult(true);
    EXPECT_EQ(TakeStory(), "ready busy card down ready rewarded ");
}
}
}
