/*
 * Plays episodes and lessons and compares the lines that this leaves in analytics.jsonl with lines
 * built by the fixture. The file is read back as text, so the order of the keys and the difference
 * between a number and a string count too. Missions are compared as a complete sequence, lessons
 * only as lines that must be among the others.
 */
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/json/Json.h"
#include "shell/GameTest.h"
#include "tutorials/service/TutorialMessages.h"

#include <fmt/core.h>

#include <sstream>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

class Analytics : public GameTest
{
protected:
    /// The lines of the file, without their times.
    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        std::istringstream lines{DataFile("analytics.jsonl")};
        // A line without a "call" key makes find return npos, and substr then throws, so a
        // malformed line fails the test instead of being passed over.
        for (std::string line; std::getline(lines, line);)
            calls.push_back(line.substr(line.find(R"("call")")));
        return calls;
    }

    static std::string Mission(const char* call, int chapter, const char* type, int episode,
                               const std::string& more = {})
    {
        // The last placeholder takes the extra fields, and the doubled brace after it prints the
        // one that closes the line. The opening brace is absent because Calls cuts it off together
        // with the time.
        return fmt::format(R"("call":"{}","missionId":{},"missionType":"{}","missionName":"{}","missionAttempt":1{}}})",
                           call, chapter, type, episode, more);
    }

    /// Of a first episode.
    static std::string Lesson(int chapter, const char* type, const char* name, int step)
    {
        // The lesson's data is a string that itself holds indented JSON. Wrapping the text in Json
        // quotes it and escapes its line breaks.
        const Json data{fmt::format("{{\n  \"tutorial_name\": \"{}\",\n  \"step_count\": {}\n}}", name, step)};
        return Mission("missionStep", chapter, type, 1,
                       fmt::format(R"(,"stepName":"ftue","data":{{"mission_data":{}}})", data.Text()));
    }

    void Unlock(const char* chapter)
    {
        Service<IUserDataProvider<GameProgressUserModel>>().Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic,
                                                                                               chapter);
    }

    void PassLesson()
    {
        while (Pupil().WaitForStep())
            Pupil().Obey();
    }
};

TEST_F(Analytics, EpisodesAreMissionsAndBoostersTheirPowerUps)
{
    Start();
    UnlockBoosters();
    Play(7);
    Leave();
    Start();
    Play(7);
    PressBooster(BoosterType::Hint);
    Me().Wait(2s);
    Searcher().FindAll();

    // Play(7) is reported as standard mission 2 of chapter 1, and playing it again after leaving
    // is still attempt 1. The line for the booster is spelt out because its missionId is a string,
    // where Mission writes a number.
    EXPECT_THAT(Calls(),
                ElementsAre(Mission("missionStarted", 1, "standard", 2), Mission("missionAbandoned", 1, "standard", 2),
                            Mission("missionStarted", 1, "standard", 2),
                            R"("call":"powerUpUsed","missionId":"1","missionType":"standard",)"
                            R"("missionName":"2","missionAttempt":1,"powerUpName":"hint"})",
                            Mission("missionCompleted", 1, "standard", 2)));
}

TEST_F(Analytics, LessonsAreStepsOfTheEpisodeThatIsPlayedOrElseOfTheLatestChapter)
{
    StartWithLessons();
    Listener().Close();
    ASSERT_TRUE(Pupil().WaitForStep());
    // Unlocked between two steps of one lesson: step 0 belongs to the episode being played in
    // chapter 1, step 1 to the newly unlocked chapter 4.
    Unlock("station");
    SkipTo(1);
    PassLesson();
    Me().WaitFor("the next lesson", [this] { return Pupil().IsInLesson(); });
    PassLesson();

    EXPECT_THAT(
        Calls(),
        IsSupersetOf({Lesson(1, "narrative", "episode_launch", 0), Lesson(4, "standard", "episode_launch", 1),
                      Lesson(1, "narrative", "first_single_item", 0), Lesson(1, "narrative", "first_single_item", 1)}));
}

TEST_F(Analytics, AChapterThatTheTablesHaveLostCostsALessonItsEventsAndNothingElse)
{
    LogCapture warnings{LogLevel::Warning};
    StartWithLessons();
    Unlock("atlantis");
    Listener().Close();
    PassLesson();

    EXPECT_TRUE(Service<IOneTimeEventsProvider>().IsCompleted(OneTimeEventID(TutorialType::EpisodeLaunch)));
    // Exactly two warnings must name the lost chapter. Other warnings may stand beside them.
    EXPECT_THAT(warnings.Take(), Contains(HasSubstr("atlantis")).Times(2));
    EXPECT_THAT(Calls(), Each(Not(HasSubstr("episode_launch"))));
}
}
}
