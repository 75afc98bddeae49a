/*
 * The tests start the game with a damaged save, then check what is reported, which text is kept
 * aside and what the next save contains. Expected saves come from starting with sound documents of
 * only those entries that should survive. The later tests use random damage from Vandal, after
 * which ExpectToRecoverFrom plays through the models and requires that the resulting save loads
 * without errors and is written again unchanged.
 */
#include "Documents.h"
#include "data/saving/DataSerializationService.h"
#include "data/saving/UserDataContainers.h"
#include "support/SavingTest.h"

#include <random>

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Changes the first occurrence only. If the part does not occur, replace throws std::out_of_range,
// so a test cannot go on with an undamaged document.
std::string Replaced(std::string text, std::string_view part, std::string_view replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}

/// One seed always does the same damage.
class Vandal
{
public:
    explicit Vandal(unsigned seed) : _numbers{seed} {}

    // Makes one to three changes. The text must not be empty, since Below cannot take 0. Three
    // changes remove at most 597 bytes, far fewer than the document used here has.
    std::string DamageBytes(std::string text)
    {
        constexpr std::string_view syntax = "{}[],:\"\\-.e0179 ";
        for (std::size_t count = 1 + Below(3); count > 0; --count)
        {
            // Half of the bytes are ones that matter to JSON or its numbers. The others can be any
            // byte, which also gives invalid UTF-8.
            const char byte = Below(2) ? syntax[Below(syntax.size())] : static_cast<char>(Below(256));
            const std::size_t place = Below(text.size());
            // Seven times in eight this removes no byte or one, otherwise up to 199. As the
            // insertion below is also no byte or one, a change can insert, delete, overwrite or do
            // nothing.
            const std::size_t removed = Below(8) ? Below(2) : Below(200);
            text.replace(place, removed, Below(2), byte);
        }
        return text;
    }

    // Replaces about one value in forty, possibly the whole document, and goes down into the rest.
    // The result is still well-formed JSON, so this tests the reading of values and not the
    // parser.
    Json DamageValues(const Json& json)
    {
        if (Below(40) == 0)
            return OddValue();
        if (const auto* items = json.As<Json::Items>())
            return Json{DamageEach(*items, [&](const Json& item) { return DamageValues(item); })};
        if (const auto* members = json.As<Json::Members>())
            return Json{DamageEach(
                *members, [&](const auto& member) { return std::pair{member.first, DamageValues(member.second)}; })};
        return json;
    }

private:
    // The sequence of std::mt19937 is fixed by the standard but the results of the standard
    // distributions are not, so the remainder is taken by hand. The limit must not be 0.
    std::size_t Below(std::size_t limit) { return _numbers() % limit; }

    Json OddValue()
    {
        // Holds a value of every JSON type, both ends of the 32-bit int range and the first number
        // beyond it, and some shapes that almost fit the document.
        static const auto values = FromJson<Json::Items>(Json::Parse(R"([null, true, 0, -1, 3, 0.5, 1e30, 2147483647,
            -2147483648, 2147483648, "", "apple", [], {}, [null], [{}], {"Value":null}, {"9":{}}])"));
        return values[Below(values.size())];
    }

    /// Now and then one is left out or comes twice.
    template <class Part, class Damage>
    std::vector<Part> DamageEach(const std::vector<Part>& parts, Damage damage)
    {
        std::vector<Part> damaged;
        for (const Part& part : parts)
        {
            // One part in forty gets 0 or 2 copies with equal chance. Each copy is damaged
            // separately, so twins may differ.
            for (std::size_t copies = Below(40) == 0 ? 2 * Below(2) : 1; copies > 0; --copies)
                damaged.push_back(damage(part));
        }
        return damaged;
    }

    std::mt19937 _numbers;
};

void Play(const IEpisodeItemsUserModel& items)
{
    for (const auto& producer : items.ProducerModels())
    {
        producer->Mark();
        // Runs once more than TotalCount, so for two items the third call checks that an exhausted
        // producer can be asked again.
        for (int count = 0; count <= producer->TotalCount(); ++count)
            producer->Produce();
    }
    for (const auto& item : items.AllNotFoundSearchedItemsIncludingProduced())
    {
        // The answer does not matter here; the call only has to work for every item that survived
        // the damage.
        items.IsItemInsideProducer(*item);
        item->Mark();
        item->Find();
    }
    for (const auto& producer : items.ProducerModels())
        EXPECT_TRUE(producer->AllItemsFound()) << producer->ID();
}

void Play(GameProgressUserModel& progress)
{
    for (const GameModeType mode : {GameModeType::Classic, GameModeType::Premium})
    {
        // The damage may have removed all seasons of a mode, and this makes sure that there is one
        // to play and complete.
        progress.GetOrUnlockSeasonUserModel(mode, "season_1");
        for (const auto& season : progress.GameModeUserModel(mode).SeasonUserModels())
            Play(*season->EpisodeUserModel()->EpisodeItemsUserModel());
        EXPECT_GT(progress.LatestUnlockedSeasonUserModel(mode)->CompleteEpisode(), 1);
    }
}

void Play(AllCollectionsUserModel& collections)
{
    collections.SetItem("c1", "i2", true);
    for (const auto& [id, collection] : collections.Collections())
    {
        // Adds an item that is not found, so that even a collection whose items were lost has one
        // for the loop below to mark.
        collection->SetItem("new", false);
        for (const auto& item : collection->Items())
        {
            item->IsFound.Set(true);
            item->IsShownAsFoundInWindow.Set(true);
        }
        // The attempt may find the reward already claimed, so the state is checked and not the
        // result.
        collection->TrySetRewardAsClaimed();
        EXPECT_EQ(collection->State().Value(), CollectionState::Claimed);
    }
}

// Adding 10 and taking 1 must leave at least 9 whatever amount was loaded. That fails if a
// negative amount gets through, or if one near the largest int wraps round.
template <class T>
void EarnAndSpend(ValuableStorage<T>& storage, T valuable)
{
    storage.ChangeAmount(valuable, 10);
    storage.ChangeAmount(valuable, -1);
    EXPECT_GE(storage.GetAmount(valuable), 9);
}

class DamagedDocument : public SavingTest
{
protected:
    // Reads the numbered keys from 1 up to the first gap, so the texts come in the order of their
    // places.
    std::vector<std::string> KeptTexts()
    {
        const auto keyOf = [](std::size_t number) { return fmt::format("UserData.damaged-{}", number); };
        std::vector<std::string> texts;
        while (Device.Preferences().HasKey(keyOf(texts.size() + 1)))
            texts.push_back(Device.Preferences().GetString(keyOf(texts.size() + 1)));
        return texts;
    }

    /// The text that a start with a sound document of these entries would save.
    std::string SavedFrom(const std::vector<std::string_view>& entries)
    {
        // This restarts the game, so the expected text has to be made before the start under test.
        StartWith(DocumentOf(entries));
        return Save();
    }

    void ExpectReportedAndKept(const std::string& text)
    {
        // Exactly one error is expected, and taking it clears the log for the next start. Texts
        // from earlier starts may still be there, hence Contains below.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"UserData\" is damaged")));
        EXPECT_THAT(KeptTexts(), testing::Contains(text));
    }

    /// The game can be played, and what it then saves is sound.
    void ExpectToRecoverFrom(const std::string& text)
    {
        StartWith(text);
        // Random damage can be harmless, so the text has to be kept only if something was
        // reported.
        if (!TakeErrors().empty())
            EXPECT_THAT(KeptTexts(), testing::Contains(text));

        UseEveryModel();
        const std::string saved = Save();
        Start();
        // Loading a sound save and saving again must change nothing. The errors were taken before
        // playing, so the check below covers both the playing and the second start.
        EXPECT_EQ(Save(), saved);
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }

private:
    void UseEveryModel()
    {
        EarnAndSpend(Model<ValuableStorage<CurrencyType>>(), CurrencyType::Coin);
        for (const BoosterType type : {BoosterType::Hint, BoosterType::Magnet, BoosterType::Compass})
        {
            EarnAndSpend(Model<ValuableStorage<BoosterType>>(), type);
            Model<BoostersUnlockedUserModel>().TryUnlock(type);
            Model<BoostersUnlockedUserModel>().HandleUsingBooster(type);
        }
        // Exactly three also means that a booster listed twice in the damaged text counts once.
        EXPECT_EQ(Model<BoostersUnlockedUserModel>().UnlockedBoosters().size(), 3u);
        Play(Model<GameProgressUserModel>());
        Play(Model<AllCollectionsUserModel>());
        Model<OneTimeEventsUserModel>().MarkCompleted("played");
        Model<DialoguesPlayedUserModel>().GetDialoguesProgressFor("season_1").ShownSeasonFinishDialogueID = "bye";
    }
};

TEST_F(DamagedDocument, OneThatHoldsNothingReadableIsKeptAndTheGameStartsAfresh)
{
    // An empty list of containers is a sound document, so this start reports nothing and the first
    // pass below finds just its own error.
    const std::string fresh = SavedFrom({});
    for (const std::string text : {"rubbish", " ", "null", "[]", "{}", R"({"Containers":null})", R"({"Containers":{}})",
                                   R"({"Containers":[7]})", R"({"Containers":[{"UniqKey":[]}]})",
                                   R"({"Containers":[{"UniqKey":"DialoguesPlayedUserData","Data":"lost"}]})"})
    {
        SCOPED_TRACE(text);
        StartWith(text);
        ExpectReportedAndKept(text);
        EXPECT_EQ(Save(), fresh);
    }
}

TEST_F(DamagedDocument, AnIntegerIsKeptAsItsDigits)
{
    // The value has the wrong type for a save and is 0, but it still counts as a damaged save and
    // not as a missing one.
    Device.Preferences().SetInt("UserData", 0);
    Start();
    ExpectReportedAndKept("0");
}

TEST_F(DamagedDocument, AWrongValueCostsOnlyItself)
{
    const std::string text = Replaced(Replaced(HandWrittenDocument(), "[1,0]", R"([1,"wand",0])"),
                                      R"("EpisodeNumber":7)", R"("EpisodeNumber":"7")");
    StartWith(text);

    // Both problems are in a single report. Entries are counted from 1, so entry 4 is the one of
    // the unlocked boosters, while the index in the path counts from 0.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("entry 4, $.Data._unlockedBoosters[1]"),
                                                         HasSubstr("EpisodeNumber"))));
    EXPECT_THAT(KeptTexts(), ElementsAre(text));
    // The unknown booster is dropped from its list and the unreadable number becomes 1, while all
    // else in that season stays. Values are compared because the save orders its members
    // differently from the handwritten text.
    EXPECT_EQ(ValuesOf(Save()),
              ValuesOf(Replaced(HandWrittenDocument(), R"("EpisodeNumber":7)", R"("EpisodeNumber":1)")));
}

TEST_F(DamagedDocument, AnEntryWhoseKeyIsDamagedIsKeptButAForeignOneIsJustDropped)
{
    // All the known entries are present beside the foreign one, so nothing of the player's is
    // lost. In the two texts below a known entry cannot be recognized by its key.
    StartWith(Replaced(HandWrittenDocument(), "[{", R"([{"UniqKey":"PetsUserData","Data":{}},{)"));
    EXPECT_THAT(KeptTexts(), IsEmpty());

    const std::string wrongKey = Replaced(HandWrittenDocument(), "GameProgress", "GameProgrezz");
    const std::string noKey = Replaced(HandWrittenDocument(), "UniqKey", "UniqKex");
    StartWith(wrongKey);
    StartWith(noKey);
    EXPECT_THAT(KeptTexts(), ElementsAre(wrongKey, noKey));
}

TEST_F(DamagedDocument, BrokenTextCostsOnlyTheEntryThatItIsIn)
{
    std::vector<std::string_view> entries{HandWrittenEntries.begin(), HandWrittenEntries.end()};
    const std::string all = SavedFrom(entries);
    // Index 3 is the entry of the unlocked boosters, which the first three cases break. The text
    // with all entries has to be made before this.
    entries.erase(entries.begin() + 3);
    const std::string allButTheUnlocks = SavedFrom(entries);

    const std::string sound = HandWrittenDocument();
    // The 500 brackets check that deep nesting costs one entry and not the whole read. In the last
    // two cases every entry survives, with the name of the list damaged or a stray byte after the
    // end, but the damage is still reported.
    const std::pair<std::string, std::string> cases[]{
        {Replaced(sound, R"("_usedTimes")", R"("_usedTimes)"), allButTheUnlocks},
        {Replaced(sound, "[1,0]", std::string(5, '\0')), allButTheUnlocks},
        {Replaced(sound, "[1,0]", std::string(500, '[')), allButTheUnlocks},
        {Replaced(sound, "Containers", "Contain"), all},
        {sound + "\xFF", all}};
    for (const auto& [text, expected] : cases)
    {
        StartWith(text);
        ExpectReportedAndKept(text);
        EXPECT_EQ(Save(), expected);
    }
}

TEST_F(DamagedDocument, ATruncatedOneGivesExactlyItsCompleteEntries)
{
    const std::string sound = HandWrittenDocument();
    std::vector<std::string_view> complete;
    std::size_t shortest = 1;
    for (const std::string_view next : HandWrittenEntries)
    {
        // Until the next entry is complete, only those before it may be recovered.
        const std::string expected = SavedFrom(complete);
        const std::size_t end = sound.find(next) + next.size();
        // Moves 17 bytes at a time to save time and byte by byte near the end of the entry, where
        // a cut is most likely to look complete. With 38 bytes left it goes on to 21, then 4, 3, 2
        // and 1.
        for (std::size_t length = shortest; length < end; length += end - length > 20 ? 17 : 1)
        {
            SCOPED_TRACE(length);
            StartWith(sound.substr(0, length));
            ExpectReportedAndKept(sound.substr(0, length));
            ASSERT_EQ(Save(), expected);
        }
        ExpectToRecoverFrom(sound.substr(0, end));
        complete.push_back(next);
        // From this length on the entry is complete, so the next round begins here and expects it.
        shortest = end;
    }
}

TEST_F(DamagedDocument, EachTextIsKeptOnceAndOnlyTheLastPlaceIsEverReused)
{
    std::vector<std::string> expected;
    for (int number = 0; number < DataSerializationService::MaxKeptTexts + 3; ++number)
    {
        const std::string text = fmt::format("rubbish {}", number);
        // Each round starts with its text twice and with the first text in between, and neither
        // repetition may take up another place.
        StartWith(text);
        StartWith("rubbish 0");
        StartWith(text);

        // With all places taken, a new text replaces the last one, so the earliest texts stay.
        if (number >= DataSerializationService::MaxKeptTexts)
            expected.pop_back();
        expected.push_back(text);
        EXPECT_EQ(KeptTexts(), expected);
    }
    TakeErrors();
}

TEST_F(DamagedDocument, TheGameRecoversFromRandomBytes)
{
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        // Parse and Text first put the document into the form in which Json writes it. Each seed
        // has its own Vandal, so a failing one can be repeated alone. Kept texts pile up over the
        // seeds, and the check still finds the newest because the last place is reused.
        ExpectToRecoverFrom(Vandal{seed}.DamageBytes(Json::Parse(HandWrittenDocument()).Text()));
    }
}

TEST_F(DamagedDocument, TheGameRecoversFromRandomValues)
{
    for (unsigned seed = 0; seed < 300 && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        ExpectToRecoverFrom(Vandal{seed}.DamageValues(Json::Parse(HandWrittenDocument())).Text());
    }
}
}
}
