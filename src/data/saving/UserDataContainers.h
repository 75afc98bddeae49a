/*
 * Ties each saved model to the key of its entry in the document. Each struct passes itself to
 * StandardDataContainer together with its model, which makes every container a class of its own
 * and lets the base find the struct's Key at compile time.
 */
#pragma once

#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/events/OneTimeEventsUserModel.h"
#include "data/progress/GameProgressUserModel.h"
#include "data/saving/DataContainer.h"
#include "data/valuables/ValuableStorage.h"

// Saves hold these keys, and an entry with any other is dropped: a key can never change.
namespace Vasker::Data
{
struct DialoguesPlayedUserData final : StandardDataContainer<DialoguesPlayedUserData, DialoguesPlayedUserModel>
{
    static constexpr std::string_view Key = "DialoguesPlayedUserData";
};

struct CollectionsUserData final : StandardDataContainer<CollectionsUserData, AllCollectionsUserModel>
{
    static constexpr std::string_view Key = "CollectionsUserData";
};

// Uses the same storage template as the currencies, but BoosterType makes it a different model
// class.
struct BoostersStorageUserData final : StandardDataContainer<BoostersStorageUserData, ValuableStorage<BoosterType>>
{
    static constexpr std::string_view Key = "BoostersStorageUserData";
};

struct BoostersUnlockedUserData final : StandardDataContainer<BoostersUnlockedUserData, BoostersUnlockedUserModel>
{
    static constexpr std::string_view Key = "BoostersUnlockedUserData";
};

struct CurrenciesStorageUserData final : StandardDataContainer<CurrenciesStorageUserData, ValuableStorage<CurrencyType>>
{
    // Has to differ from the boosters' key, as the key is what tells the two storages apart in the
    // document.
    static constexpr std::string_view Key = "CurrenciesStorageUserData";
};

struct GameProgressUserData final : StandardDataContainer<GameProgressUserData, GameProgressUserModel>
{
    // Does not follow the struct's name: if the struct is renamed, this string has to stay.
    static constexpr std::string_view Key = "GameProgressUserData";
};

struct OneTimeEventsUserData final : StandardDataContainer<OneTimeEventsUserData, OneTimeEventsUserModel>
{
    static constexpr std::string_view Key = "OneTimeEventsUserData";
};
}
