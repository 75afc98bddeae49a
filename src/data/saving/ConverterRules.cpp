/*
 * Lists the container classes of a saved document and finds one by its key. The lookup goes
 * through the virtual ContainerClasses, so it works for another set of rules too.
 */
#include "data/saving/ConverterRules.h"

#include "data/saving/UserDataContainers.h"

#include <algorithm>
#include <array>

namespace Vasker::Data
{
const DataContainerClass* IConverterRules::DecodeUniqueKey(std::string_view key) const
{
    const std::span<const DataContainerClass> classes = ContainerClasses();
    const auto found = std::ranges::find(classes, key, &DataContainerClass::Key);
    return found != classes.end() ? &*found : nullptr;
}

std::span<const DataContainerClass> ConverterRules::ContainerClasses() const
{
    // Static, because the returned span and the pointers from DecodeUniqueKey refer to this array
    // after the call.
    static constexpr std::array classes{
        DialoguesPlayedUserData::Class(),  CollectionsUserData::Class(),       BoostersStorageUserData::Class(),
        BoostersUnlockedUserData::Class(), CurrenciesStorageUserData::Class(), GameProgressUserData::Class(),
        OneTimeEventsUserData::Class(),
    };
    return classes;
}
}
