#pragma once

#include "data/sheets/ProfileSerializeModel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vasker::Data
{
/// The profile list: every profile that can be loaded. ProfileSerializeModelProvider reads it from the resources.
class ProfileSerializeModels
{
public:
    const std::vector<std::shared_ptr<ProfileSerializeModel>>& Profiles() const { return _profiles; }

    /// The first of exactly that name, or null.
    std::shared_ptr<ProfileSerializeModel> GetProfileSerializeModel(std::string_view profileName) const;

    /// Does nothing when there is one with the same GUID.
    void Add(std::shared_ptr<ProfileSerializeModel> profile);
    void Remove(const ProfileSerializeModel& profile);

    void DeclareMembers(JsonMembers& members);

    /// Drops the profiles that are not valid, and prepares the others.
    void OnDeserialized();

private:
    std::vector<std::shared_ptr<ProfileSerializeModel>> _profiles;
};
}
