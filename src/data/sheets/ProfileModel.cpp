/*
 * Keeps a profile's GUID both parsed, for comparing, and as text, for JSON.
 */
#include "data/sheets/ProfileModel.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
// The text is made from the parsed GUID, not from the argument, so `_guid` has to stay declared
// before `_guidString`.
ProfileModel::ProfileModel(std::string profileName, std::string_view guid)
    : Name{std::move(profileName)}, _guid{Guid::Parse(guid)}, _guidString{_guid.ToString()}
{
}

ProfileModel::ProfileModel(std::string profileName, Random& random)
    : ProfileModel{std::move(profileName), Guid::NewGuid(random).ToString()}
{
}

void ProfileModel::DeclareMembers(JsonMembers& members)
{
    members.AddRequired("Name", Name).AddRequired("GuidString", _guidString);
}

void ProfileModel::OnDeserialized()
{
    _guid = Guid::Parse(_guidString);
}

void SavePathModel::DeclareMembers(JsonMembers& members)
{
    members.Add("Path", Path).Add("IsEditorPath", IsEditorPath);
}
}
