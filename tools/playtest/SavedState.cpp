/*
 * Copies the parts of the save that matter into plain maps and sets, so that two moments can be
 * compared after the game has moved on. ReadSavedState gathers a state from seven user models, or
 * gives none if one of them is absent. FirstFault then compares an earlier state with a later one
 * and words the first loss it meets, and HasGotFurther builds on it: a difference counts as
 * progress only if nothing was lost. The order of the arguments matters, as swapping them turns
 * progress into loss.
 */
#include "playtest/SavedState.h"

#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/events/OneTimeEventsUserModel.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/progress/ProducerModel.h"
#include "data/saving/IUserDataProvider.h"
#include "data/valuables/ValuableStorage.h"
#include "engine/json/JsonMapping.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace Vasker::Playtest
{
using namespace Data;

namespace
{
// Null both when the service is not registered and when it has no data yet, so callers need one
// test for the two. The pointer does not own the model.
template <class Model>
const Model* SavedModel(const Player& player)
{
    const auto* provider = player.TryService<IUserDataProvider<Model>>();
    return provider && provider->Data() ? provider->Data().get() : nullptr;
}

/// The saved amounts, read without making a balance that the save does not have.
template <class T>
void ReadBalances(const ValuableStorage<T>& storage, std::map<std::string, std::int64_t>& balances)
{
    const Json saved = ToJson(storage);
    const auto* amounts = saved.Find("amounts") ? saved.Find("amounts")->As<Json::Members>() : nullptr;
    // Keys are the enum's numbers as text, so "2" becomes the name of the kind whose value is 2; a
    // key that is no number makes stoi throw. Without "amounts" the loop runs over nothing and
    // adds no balance.
    for (const auto& [number, amount] : amounts ? *amounts : Json::Members{})
    {
        // An amount may be wrapped or bare: {"Value": 5} and 5 both give 5. Anything that is not
        // an integer counts as 0.
        const Json* value = amount.Find("Value") ? amount.Find("Value") : &amount;
        const auto* integer = value->As<std::int64_t>();
        balances[std::string{KindName(static_cast<T>(std::stoi(number)))}] = integer ? *integer : 0;
    }
}

/// Every member that holds a value, by its path.
void CollectRecords(const Json& json, const std::string& path, std::set<std::string>& records)
{
    // Only paths are kept, not values: {"a": {"b": true, "c": null}} gives just "/a/b". A value
    // that changes is therefore no loss, while one that disappears or becomes null is. A list
    // counts as one record, and an empty object leaves none.
    if (const auto* members = json.As<Json::Members>())
    {
        for (const auto& [name, member] : *members)
            CollectRecords(member, path + "/" + name, records);
    }
    else if (!json.IsNull())
        records.insert(path);
}

int FoundItems(const IEpisodeItemsUserModel& items)
{
    const auto isFound = [](const auto& item) { return item->IsSearchedItemFound().Value(); };
    auto found = std::ranges::count_if(items.SingleSearchedItemModels(), isFound);
    // Items inside producers count like those lying in the open, so the total covers the whole
    // episode.
    for (const auto& producer : items.ProducerModels())
        found += std::ranges::count_if(producer->ItemsInside(), isFound);
    return static_cast<int>(found);
}

/// The first name that `before` has and `now` lacks.
std::optional<std::string> FirstLost(const std::set<std::string>& before, const std::set<std::string>& now)
{
    // Names that only `now` has are passed over, as gaining something is no fault.
    for (const std::string& name : before)
    {
        if (!now.contains(name))
            return name;
    }
    return std::nullopt;
}
}

int SavedState::FinishedEpisodes() const
{
    // Each chapter holds the number of the episode to play next, counted from 1, so chapters at
    // episodes 3 and 1 give 2 + 0 = 2 finished.
    return std::accumulate(Chapters.begin(), Chapters.end(), 0,
                           [](int sum, const auto& chapter) { return sum + chapter.second.first - 1; });
}

std::optional<SavedState> ReadSavedState(const Player& player)
{
    const auto* progress = SavedModel<GameProgressUserModel>(player);
    const auto* coins = SavedModel<ValuableStorage<CurrencyType>>(player);
    const auto* boosters = SavedModel<ValuableStorage<BoosterType>>(player);
    const auto* collections = SavedModel<AllCollectionsUserModel>(player);
    const auto* events = SavedModel<OneTimeEventsUserModel>(player);
    const auto* unlocked = SavedModel<BoostersUnlockedUserModel>(player);
    const auto* dialogues = SavedModel<DialoguesPlayedUserModel>(player);
    // One missing model voids the whole state: a half-filled one would look like a loss when
    // compared with a full one.
    if (!progress || !coins || !boosters || !collections || !events || !unlocked || !dialogues)
        return std::nullopt;

    SavedState state;
    ReadBalances(*coins, state.Balances);
    // Goes into the same map as the currencies, so names must differ between the two enums.
    ReadBalances(*boosters, state.Balances);
    for (const auto& chapter : progress->GameModeUserModel(GameModeType::Classic).SeasonUserModels())
    {
        // Hold on to them: a find that finishes the episode lets go of its items.
        const std::shared_ptr<IEpisodeItemsUserModel> items = chapter->EpisodeUserModel()->EpisodeItemsUserModel();
        state.Chapters[chapter->SeasonID()] = {chapter->EpisodeNumber(), FoundItems(*items)};
    }
    for (const auto& [id, collection] : collections->Collections())
    {
        if (collection->State().Value() == CollectionState::Claimed)
            state.ClaimedCollections.insert(id);
        for (const auto& item : collection->Items())
        {
            // The collection's ID in front keeps equal item IDs of different collections apart.
            if (item->IsFound.Value())
                state.FoundCollectionItems.insert(id + "/" + item->ItemID);
        }
    }
    state.OneTimeEvents = {events->CompletedEvents().begin(), events->CompletedEvents().end()};
    for (const BoosterType type : unlocked->UnlockedBoosters())
        state.UnlockedBoosters.emplace(NameOf(type));
    CollectRecords(ToJson(*dialogues), "", state.Dialogues);
    return state;
}

std::optional<std::string> FirstFault(const SavedState& before, const SavedState& now)
{
    for (const auto& [name, balance] : now.Balances)
    {
        // Only the sign is checked, since a balance may rightly fall when something is spent.
        if (balance < 0)
            return fmt::format("The balance of {} is {}", name, balance);
    }
    for (const auto& [chapter, was] : before.Chapters)
    {
        const auto is = now.Chapters.find(chapter);
        if (is == now.Chapters.end())
            return fmt::format("The chapter \"{}\" was locked again", chapter);
        if (is->second.first < was.first)
            return fmt::format("The chapter \"{}\" went back from episode {} to {}", chapter, was.first,
                               is->second.first);
        // Finds are compared only within the same episode. From episode 2 with 5 found, going to
        // episode 3 with 0 passes, while episode 2 with 4 is a fault.
        if (is->second.first == was.first && is->second.second < was.second)
            return fmt::format("Episode {} of \"{}\" went back from {} items found to {}", was.first, chapter,
                               was.second, is->second.second);
    }
    // A set that is added to SavedState is guarded against loss only once it has a row here.
    const std::pair<const char*, const std::set<std::string> SavedState::*> sets[] = {
        {"claimed collection", &SavedState::ClaimedCollections},
        {"found collection item", &SavedState::FoundCollectionItems},
        {"one-time event", &SavedState::OneTimeEvents},
        {"unlocked booster", &SavedState::UnlockedBoosters},
        {"record of a shown dialogue", &SavedState::Dialogues}};
    for (const auto& [what, set] : sets)
    {
        if (const std::optional<std::string> lost = FirstLost(before.*set, now.*set))
            return fmt::format("The {} \"{}\" was lost", what, *lost);
    }
    return std::nullopt;
}

bool HasGotFurther(const SavedState& before, const SavedState& now)
{
    // Takes the state by value, so clearing the balances leaves the caller's copy whole.
    const auto withoutBalances = [](SavedState state) {
        state.Balances.clear();
        return state;
    };
    // Being different is not enough, because a loss is a difference too. FirstFault gets the full
    // states, so a negative balance in `now` also makes this false. Earning coins alone, say from
    // 10 to 50, is no progress.
    return withoutBalances(before) != withoutBalances(now) && !FirstFault(before, now);
}
}
