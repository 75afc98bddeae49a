#pragma once

#include "data/sheets/Guid.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// Which profile it is. The game asks for one by its name, but two are the same when their GUIDs are.
class ProfileModel
{
public:
    ProfileModel() = default;
    ProfileModel(std::string profileName, std::string_view guid);

    /// With a new GUID.
    ProfileModel(std::string profileName, Random& random);

    const Data::Guid& Guid() const { return _guid; }
    const std::string& GuidString() const { return _guidString; }

    bool operator==(const ProfileModel& other) const { return _guid == other._guid; }

    void Dispose() { Name.Dispose(); }

    void DeclareMembers(JsonMembers& members);

    /// Throws when what was read is not a GUID.
    void OnDeserialized();

    ReactiveProperty<std::string> Name;

private:
    Data::Guid _guid;
    std::string _guidString;
};

/// The folder of a profile's files.
struct SavePathModel
{
    bool IsValid() const { return !Path.empty(); }
    std::string GetFilePathWithoutExtension(const std::string& fileName) const { return Path + "/" + fileName; }

    bool operator==(const SavePathModel& other) const { return Path == other.Path; }

    void DeclareMembers(JsonMembers& members);

    std::string Path;

    /// Makes no difference to loading.
    bool IsEditorPath = false;
};
}

template <>
struct std::hash<Vasker::Data::ProfileModel>
{
    std::size_t operator()(const Vasker::Data::ProfileModel& model) const
    {
        return std::hash<std::string>{}(model.Guid().ToString());
    }
};

template <>
struct std::hash<Vasker::Data::SavePathModel>
{
    std::size_t operator()(const Vasker::Data::SavePathModel& model) const
    {
        return std::hash<std::string>{}(model.Path);
    }
};
