/*
 * Models name their members once in DeclareMembers, and these tests check that reading, filling
 * and writing JSON all follow that one declaration. Save and the types below it cover nested
 * objects, lists, maps, enums, optionals and reactive values, with FullSave as the matching text.
 * FromJson builds a model and throws at a wrong value, FillFromJson reads into an existing one,
 * and SalvageFromJson passes over what is wrong and returns the problems. Many tests compare
 * written text, since two models that write the same text hold the same declared values.
 */
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"

#include <gmock/gmock.h>

#include <map>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Written as a number in a list and as a name when it is a map key. The gap before 5 makes 2 a
// value that lies between valid ones and must still be refused.
enum class Booster
{
    Hint,
    Magnet,
    Compass = 5
};

struct Item
{
    // Takes the ID while the object is being built, although the texts spell it "ID": Take finds
    // names in any case too.
    explicit Item(const JsonReader& json) : ID{json.Take<std::string>("id")} {}
    virtual ~Item() = default;

    // Virtual, so that an item written through a reference to Item includes what a derived class
    // adds.
    virtual void DeclareMembers(JsonMembers& members) { members.AddRequired("ID", ID).Add("_isFound", IsFound); }
    // Runs after the members are filled. WasFoundWhenRead records that order, as it would stay
    // false if this ran earlier.
    void OnRead() { WasFoundWhenRead = IsFound.Value(); }

    std::string ID;
    ReactiveProperty<bool> IsFound;
    bool WasFoundWhenRead = false;
};

struct HiddenItem final : Item
{
    using Item::Item;

    void DeclareMembers(JsonMembers& members) override
    {
        // The base goes first, which puts ID and _isFound ahead of IsProduced in the written text.
        Item::DeclareMembers(members);
        members.Add("IsProduced", IsProduced);
    }

    bool IsProduced = false;
};

struct Episode
{
    void DeclareMembers(JsonMembers& members) { members.Add("Number", Number).Add("Items", Items); }

    int Number = 1;
    std::vector<std::shared_ptr<HiddenItem>> Items;
};

struct Save
{
    // The order of these calls is the order of the written members, and FullSave depends on it.
    // Key is written but not read: a text with another value there, even a number, is accepted.
    void DeclareMembers(JsonMembers& members)
    {
        members.AddWriteOnly("Key", std::string{"Save"})
            .Add("Current", Current)
            .Add("Unlocked", Unlocked)
            .Add("amounts", Amounts)
            .Add("Toggles", Toggles)
            .Add("Name", Name)
            .Add("Shown", Shown)
            .Add("Zoom", Zoom)
            .Add("Changed", Changed);
    }

    // Made up front, so that filling changes this episode instead of replacing it.
    std::shared_ptr<Episode> Current = std::make_shared<Episode>();
    std::vector<Booster> Unlocked;
    // Keeps the order of the text: FullSave has 2 before -1, which a sorted map would turn round.
    OrderedMap<int, ReactiveProperty<int>> Amounts;
    std::map<Booster, bool> Toggles;
    std::string Name = "Alice";
    std::optional<std::string> Shown;
    float Zoom = 1;
    // Written as whether anybody is subscribed. Whatever a text has here is ignored.
    Subject<int> Changed;
};

// Exactly what ToJson writes, without spaces and in declared order, because a test compares the
// two character by character.
constexpr std::string_view FullSave =
    R"({"Key":"Save","Current":{"Number":3,"Items":[{"ID":"cat","_isFound":{"Value":true,"HasValue":true},)"
    R"("IsProduced":true}]},"Unlocked":[5,0],"amounts":{"2":{"Value":4,"HasValue":true},"-1":{"Value":0,)"
    R"("HasValue":true}},"Toggles":{"Magnet":true},"Name":"Bo","Shown":null,"Zoom":0.3,)"
    R"("Changed":{"HasObservers":false}})";

std::shared_ptr<Save> ReadSave(std::string_view text)
{
    return FromJson<std::shared_ptr<Save>>(Json::Parse(text));
}

TEST(JsonMappingTest, ReadsEveryKindOfMemberAndWritesTheSameText)
{
    const auto save = ReadSave(FullSave);

    EXPECT_THAT(save->Unlocked, ElementsAre(Booster::Compass, Booster::Hint));
    EXPECT_EQ(save->Amounts.at(2).Value(), 4);
    EXPECT_TRUE(save->Current->Items.at(0)->WasFoundWhenRead);
    EXPECT_EQ(ToJson(save).Text(), FullSave);

    const Subscription listening = save->Changed.AsObservable().Subscribe([] {});
    EXPECT_THAT(ToJson(save).Text(), testing::EndsWith(R"("Zoom":0.3,"Changed":{"HasObservers":true}})"));
    // IsProduced is found although the item is passed as an Item.
    EXPECT_NE(ToJson<Item>(*save->Current->Items.at(0)).Find("IsProduced"), nullptr);
}

// "ID" fits both members when case is ignored. The exact match wins, so Lower keeps its 0, while
// "KIND" has no exact match and falls back to Kind. Enum values may be names in any case, numbers
// in quotes or 1.0, and the unknown "other" is skipped.
TEST(JsonMappingTest, MatchesNamesExactlyAndThenInAnyCase)
{
    struct Model
    {
        void DeclareMembers(JsonMembers& members) { members.Add("id", Lower).Add("ID", Upper).Add("Kind", Kinds); }

        int Lower = 0;
        int Upper = 0;
        std::vector<Booster> Kinds;
    };

    const auto model = FromJson<Model>(Json::Parse(R"({"KIND":["Magnet","compass","0",1.0],"other":[{}],"ID":2})"));

    EXPECT_EQ(model.Lower, 0);
    EXPECT_EQ(model.Upper, 2);
    EXPECT_THAT(model.Kinds, ElementsAre(Booster::Magnet, Booster::Compass, Booster::Hint, Booster::Magnet));
}

// Filling adds to what is there: the list grows from Hint to Hint and Magnet, and amount 7 stays
// beside amount 1. An optional differs, as null clears it.
TEST(JsonMappingTest, FillsWhatTheConstructorMadeInPlace)
{
    Save save;
    // Both this pointer and the watched property below are taken before the read and would miss
    // the new values if their objects were replaced.
    const Episode* episode = save.Current.get();
    save.Unlocked = {Booster::Hint};
    save.Amounts[7].Set(1);
    const ReadOnlyReactiveProperty<int> watched = save.Amounts[1];
    save.Shown = "intro";

    FillFromJson(Json::Parse(R"({"Key":1,"Current":{"Number":2},"Unlocked":[1],"amounts":{"1":{"value":9}},
                                 "Shown":null,"Changed":3})"),
                 save);

    EXPECT_EQ(episode->Number, 2);
    EXPECT_THAT(save.Unlocked, ElementsAre(Booster::Hint, Booster::Magnet));
    EXPECT_EQ(save.Amounts.at(7).Value(), 1);
    EXPECT_EQ(watched.Value(), 9);
    EXPECT_EQ(save.Shown, std::nullopt);
}

// Lists are appended to, so reading the member a second time after the constructor would give 1,
// 2, 1, 2.
TEST(JsonMappingTest, DoesNotReadAgainWhatAConstructorTook)
{
    struct Route
    {
        explicit Route(const JsonReader& json) : Stops{json.Take<std::vector<int>>("stops")} {}
        void DeclareMembers(JsonMembers& members) { members.Add("Stops", Stops); }

        std::vector<int> Stops;
    };

    EXPECT_THAT(FromJson<Route>(Json::Parse(R"({"Stops":[1,2]})")).Stops, ElementsAre(1, 2));
    EXPECT_THAT(FromJson<Route>(Json::Parse("{}")).Stops, IsEmpty());
}

TEST(JsonMappingTest, NullKeepsWhatTheConstructorMade)
{
    const auto save = ReadSave(R"({"Current":null,"Unlocked":null,"amounts":null,"Name":null})");

    EXPECT_EQ(ToJson(save).Text(), ToJson(Save{}).Text());
    EXPECT_FALSE(FromJson<std::shared_ptr<Item>>(Json::Parse(R"({"ID":"a","_isFound":null})"))->IsFound.Value());
    // Null is passed over for a member, but as the whole document it leaves no model to return.
    EXPECT_THROW(ReadSave("null"), JsonError);
}

TEST(JsonMappingTest, AWrongValueFailsTheReadOrIsPassedOverAsTheCallerChooses)
{
    // Each text has one fault. The path starts at $, adds a dot for a member or map key and
    // brackets for a list index. 2147483648 is one more than an int holds, and so is out of range
    // rather than not an integer.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "$: expected an object, found a list"},
        {R"({"Current":{"Number":null}})", "$.Current.Number: expected an integer, found null"},
        {R"({"Current":{"Number":1.5}})", "$.Current.Number: expected an integer, found 1.5"},
        {R"({"Current":{"Number":1e30}})", "$.Current.Number: expected an integer, found 1e+30"},
        {R"({"Current":{"Number":2147483648}})", "$.Current.Number: 2147483648 is out of range"},
        {R"({"Current":{"Items":[null]}})", "$.Current.Items[0]: expected a value, found null"},
        {R"({"Current":{"Items":[{}]}})", R"($.Current.Items[0]: "ID" is missing)"},
        {R"({"Current":{"Items":[{"ID":4}]}})", "$.Current.Items[0].ID: expected a text, found 4"},
        {R"({"Unlocked":{}})", "$.Unlocked: expected a list, found an object"},
        {R"({"Unlocked":[2]})", "$.Unlocked[0]: expected one of Hint, Magnet, Compass, found 2"},
        {R"({"Unlocked":[""]})", R"($.Unlocked[0]: expected one of Hint, Magnet, Compass, found "")"},
        {R"({"amounts":{"1x":{}}})", "$.amounts.1x: the key is not an integer in range"},
        {R"({"amounts":{"1":{"Value":"9"}}})", R"($.amounts.1.Value: expected an integer, found "9")"},
        {R"({"amounts":{"1":null}})", "$.amounts.1: expected a value, found null"},
        {R"({"Toggles":{"Rocket":true}})", "$.Toggles.Rocket: the key is not one of Hint, Magnet, Compass"},
        {R"({"Toggles":{"Hint":1}})", "$.Toggles.Hint: expected true or false, found 1"},
        {R"({"Shown":false})", "$.Shown: expected a text, found false"},
        {R"({"Zoom":1e39})", "$.Zoom: 1e+39 is out of range"},
    };
    for (const auto& [text, problem] : cases)
    {
        EXPECT_THAT([&] { ReadSave(text); }, ThrowsMessage<JsonError>(StrEq(problem)));

        Save save;
        EXPECT_THAT(SalvageFromJson(Json::Parse(text), save), ElementsAre(problem));
        // A failed value leaves no trace: amount 1, whose only member was wrong, is not kept as an
        // empty entry either.
        EXPECT_EQ(ToJson(save).Text(), ToJson(Save{}).Text());
    }
}

// Two problems, the number for Name and the unknown 9, cost just those two values; the rest of the
// list and Zoom are still read.
TEST(JsonMappingTest, SalvagingGoesOnAfterEachProblem)
{
    Save save;

    const auto problems = SalvageFromJson(Json::Parse(R"({"Name":1,"Unlocked":[0,9,1],"Zoom":2})"), save);

    EXPECT_EQ(problems.size(), 2u);
    EXPECT_THAT(save.Unlocked, ElementsAre(Booster::Hint, Booster::Magnet));
    EXPECT_EQ(save.Zoom, 2);
}

struct IReward
{
    virtual ~IReward() = default;
    static std::shared_ptr<IReward> FromJson(const JsonReader& json);
};

struct Coins final : IReward
{
    void DeclareMembers(JsonMembers& members) { members.Add("Coins", Amount); }

    int Amount = 0;
};

// Three outcomes: an object of the chosen class, null for a value to be dropped quietly, or an
// exception, which the reader turns into a JsonError with the path in front.
std::shared_ptr<IReward> IReward::FromJson(const JsonReader& json)
{
    if (json.Value().Find("Coins"))
        return json.ReadShared<Coins>();
    if (json.Value().Find("Retired"))
        return nullptr;
    throw std::invalid_argument{"Unknown reward type"};
}

TEST(JsonMappingTest, AnInterfaceChoosesTheClassOfEachValue)
{
    using Rewards = std::vector<std::shared_ptr<const IReward>>;

    const auto rewards = FromJson<Rewards>(Json::Parse(R"([{"Retired":1},{"Coins":50}])"));

    // The retired reward leaves no null behind in the list.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Coins&>(*rewards.front()).Amount, 50);
    // Asking for Coins itself does not go through the choice above, which would refuse an empty
    // object.
    EXPECT_EQ(FromJson<std::shared_ptr<Coins>>(Json::Parse("{}"))->Amount, 0);
    EXPECT_THAT([] { FromJson<Rewards>(Json::Parse(R"([{"Coins":1},{}])")); },
                ThrowsMessage<JsonError>(StrEq("$[1]: Unknown reward type")));
    // IReward declares no members, so a list of them can be read but not written.
    EXPECT_THROW(ToJson(rewards), JsonError);
}

// The price is absent, null, retired, of unknown type and sound, in that order, and just the last
// offer is kept. A retired reward reads as null, which counts as missing for a required member.
TEST(JsonMappingTest, NoModelIsKeptWithoutARequiredMember)
{
    struct Offer
    {
        void DeclareMembers(JsonMembers& members) { members.AddRequired("Price", Price); }

        std::shared_ptr<IReward> Price;
    };
    OrderedMap<std::string, Offer> offers;

    const auto problems = SalvageFromJson(Json::Parse(R"({"a":{},"b":{"Price":null},"c":{"Price":{"Retired":1}},
                                                          "d":{"Price":{}},"e":{"Price":{"Coins":1}}})"),
                                          offers);

    EXPECT_THAT(problems, testing::Contains(R"($.c: "Price" is missing)"));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NE(offers.at("e").Price, nullptr);
}

// A null is kept as an entry here, unlike in a list of models, and "b" stays ahead of "a".
TEST(JsonMappingTest, KeepsRawSubDocumentsAsTheyAre)
{
    const std::string text = R"([null,{"b":[1],"a":"x"}])";
    ReactiveList<Json> entries;

    FillFromJson(Json::Parse(text), entries);

    EXPECT_EQ(ToJson(entries).Text(), text);
}

TEST(JsonMappingTest, WhateverIsSalvagedFromADamagedTextIsASoundModel)
{
    const std::vector<std::string> patches{"", "null", "0", "-", "9e9", "\"", "[", "{}", "\xFF", ","};
    Random chance{1};
    int salvaged = 0;
    for (int round = 0; round < 2000; ++round)
    {
        std::string text{FullSave};
        // Swaps up to five characters at a random place for one of the patches. Next stays below
        // its argument, so the place is always inside the text, and replace cuts the count short
        // at the end.
        text.replace(chance.Next(std::ssize(text)), chance.Next(6), patches[chance.Next(std::ssize(patches))]);
        Save save;
        try
        {
            // Counts the rounds in which the text could be parsed but held at least one problem.
            salvaged += SalvageFromJson(Json::Parse(text), save).empty() ? 0 : 1;
        }
        catch (const JsonError&)
        {
            continue;
        }

        const std::string written = ToJson(save).Text();
        // The strict reader must accept what was salvaged and write it back unchanged.
        ASSERT_EQ(ToJson(ReadSave(written)).Text(), written) << text;
    }
    // Guards against a test that proves nothing because nearly every damaged text already fails to
    // parse.
    EXPECT_GT(salvaged, 20);
}
}
}
