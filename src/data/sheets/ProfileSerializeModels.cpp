/*
 * Keeps the shared list of profiles, in which lookup goes by name, adding by GUID and removal by
 * the object itself.
 */
#include "data/sheets/ProfileSerializeModels.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
std::shared_ptr<ProfileSerializeModel> ProfileSerializeModels::GetProfileSerializeModel(
    std::string_view profileName) const
{
    const auto found = std::ranges::find(_profiles, profileName, &ProfileSerializeModel::Name);
    return found != _profiles.end() ? *found : nullptr;
}

void ProfileSerializeModels::Add(std::shared_ptr<ProfileSerializeModel> profile)
{
    if (std::ranges::find(_profiles, profile->ProfileModel(), &ProfileSerializeModel::ProfileModel) == _profiles.end())
        _profiles.push_back(std::move(profile));
}

void ProfileSerializeModels::Remove(const ProfileSerializeModel& profile)
{
    // Only addresses are compared, so an equal profile held as another object stays.
    std::erase_if(_profiles, [removed = &profile](const auto& held) { return held.get() == removed; });
}

void ProfileSerializeModels::DeclareMembers(JsonMembers& members)
{
    members.Add("_profiles", _profiles);
}

void ProfileSerializeModels::OnDeserialized()
{
    // Invalid profiles go first, because preparing one would give it the default read strategy in
    // place of the unknown class it names, and a bad GUID in it would fail the whole list.
    std::erase_if(_profiles, [](const auto& profile) { return !profile->IsValid(); });
    for (const auto& profile : _profiles)
        profile->OnDeserialized();
}
}
