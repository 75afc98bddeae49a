/*
 * Loads the preferences from the newest file or, failing that, from the last good one, and saves
 * them through the folder's writing task. Load notes damaged files in a list that the write
 * shares, and the write moves them away before it replaces anything. A file that can't be read at
 * all turns saving off instead.
 */
#include "engine/device/storage/PreferencesFile.h"

#include "engine/base/Log.h"
#include "engine/device/storage/Files.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace Vasker::Engine
{
namespace
{
using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

constexpr const char* FileName = "preferences.json";
constexpr const char* BackupName = "preferences.json.bak";

// All or nothing: one value that is neither a string nor an int makes the whole file count as
// damaged.
std::optional<std::vector<Preference>> Parse(const std::string& text)
{
    // Without exceptions, broken text gives a discarded value, which is no object and so fails the
    // next check.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;

    std::vector<Preference> preferences;
    for (const auto& [key, value] : object.items())
    {
        // Compared as a double, because converting to int first could wrap a large number into
        // range. 3000000000 is refused here.
        if (value.is_string())
            preferences.push_back({key, value.get<std::string>()});
        else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX)
            preferences.push_back({key, value.get<int>()});
        else
            return std::nullopt;
    }
    return preferences;
}

std::string Format(const std::vector<Preference>& preferences)
{
    // If a key occurs twice, the later value wins. Text that is not valid UTF-8 gets replacement
    // characters, where the default would throw and lose the save.
    Json object = Json::object();
    for (const Preference& preference : preferences)
        std::visit([&](const auto& value) { object[preference.Key] = value; }, preference.Value);
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Also true of a link that leads nowhere, or to itself.
bool IsTaken(const Path& place)
{
    return std::filesystem::exists(std::filesystem::symlink_status(place));
}

void SetAside(const Path& file)
{
    if (!IsTaken(file))
        return;
    Path aside;
    // Takes the first free number, since a rename could replace an older damaged file. With
    // damaged-1 taken, the file becomes damaged-2.
    for (int number = 1; aside.empty() || IsTaken(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    Log::Info("The damaged file is kept as {}", aside.string());
}
}

std::vector<Preference> PreferencesFile::Load()
{
    if (auto newest = LoadFrom(_folder.Path() / FileName))
    {
        // The last good file is not read then, but a folder in its place would make every save fail.
        const Path lastGood = _folder.Path() / BackupName;
        // Takes the error in place of an exception: a failed check must not cost the preferences
        // that were just read.
        std::error_code unknown;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(lastGood, unknown)))
        {
            Log::Error("{} is a folder, and is set aside", lastGood.string());
            _damagedFiles->push_back(lastGood);
        }
        return std::move(*newest);
    }

    const auto lastGood = LoadFrom(_folder.Path() / BackupName);
    if (lastGood)
        Log::Warning("Going on from the last good save, {}", BackupName);
    // Saves at once, so that damaged files are moved and a good newest file exists again. On a
    // first start, with neither file there, nothing is written.
    if (lastGood || !_damagedFiles->empty())
        Save(lastGood.value_or(std::vector<Preference>{}));
    return lastGood.value_or(std::vector<Preference>{});
}

std::optional<std::vector<Preference>> PreferencesFile::LoadFrom(const Path& file)
{
    try
    {
        const std::optional<std::string> text = Files::Read(file);
        auto preferences = text ? Parse(*text) : std::nullopt;
        if (text && !preferences)
        {
            Log::Error("{} is damaged, and is set aside", file.string());
            // Only noted here; the rename is left to the write task.
            _damagedFiles->push_back(file);
        }
        return preferences;
    }
    catch (const std::system_error& failure)
    {
        Log::Error("Nothing will be saved, because the save cannot be read: {}", failure.what());
        _isReadOnly = true;
        return std::nullopt;
    }
}

void PreferencesFile::Save(std::vector<Preference> preferences)
{
    if (_isReadOnly)
        return;
    _folder.Write(FileName, [preferences = std::move(preferences), damaged = _damagedFiles](const Path& file) {
        // Must come before Replace, which would move a damaged newest file over the last good one.
        // An entry is removed only after its rename, so if that throws, nothing is replaced and
        // the next save tries again.
        for (; !damaged->empty(); damaged->pop_back())
            SetAside(damaged->back());
        Files::Replace(file, Format(preferences), file.parent_path() / BackupName, Files::FolderSync::Later);
    });
}
}
