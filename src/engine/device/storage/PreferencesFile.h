#pragma once

#include "engine/device/storage/DataFolder.h"

#include <optional>
#include <variant>
#include <vector>

namespace Vasker::Engine
{
struct Preference
{
    std::string Key;
    std::variant<std::string, int> Value;
};

/// preferences.json and the last good file before it.
class PreferencesFile
{
public:
    explicit PreferencesFile(DataFolder& folder) : _folder{folder} {}

    /// What the newest good file holds, if there is one. Logs whatever is wrong.
    std::vector<Preference> Load();

    /// Does nothing once Load has met a file that it could not read, since that may be a better save than this one.
    void Save(std::vector<Preference> preferences);

private:
    std::optional<std::vector<Preference>> LoadFrom(const std::filesystem::path& file);

    DataFolder& _folder;
    bool _isReadOnly = false;

    /// Nothing is written until these have been set aside. After Load only the writing thread uses the list.
    std::shared_ptr<std::vector<std::filesystem::path>> _damagedFiles =
        std::make_shared<std::vector<std::filesystem::path>>();
};
}
