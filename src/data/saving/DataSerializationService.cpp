/*
 * Loads and saves the whole document as one text, kept in a preference or in a file. The base
 * class fixes the steps, and its subclasses say where the text lives and how it is read and
 * written. A text that did not parse cleanly is copied aside during the load, because the next
 * save overwrites its place.
 */
#include "data/saving/DataSerializationService.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/device/storage/Files.h"

#include <fmt/format.h>

namespace Vasker::Data
{
void DataSerializationService::Serialize(const IDataContainersProvider& root, const std::string& path)
{
    Write(PlaceOf(path), _json.Serialize(root, ProgressSourceType::Local));
}

std::shared_ptr<DataContainersProvider> DataSerializationService::Deserialize(const std::string& path)
{
    const auto root = std::make_shared<DataContainersProvider>(this);
    const std::string place = PlaceOf(path);
    const std::optional<std::string> text = Read(place);
    if (!text)
    {
        // With no text to parse, the listeners are told directly. On the other path
        // _json.Deserialize tells them.
        _json.OnDeserialize(root, ProgressSourceType::Local);
        return root;
    }

    const ParsedDocument parsed = _json.Deserialize(*text, ProgressSourceType::Local);
    if (!parsed.Problems.empty())
    {
        const std::string kept = KeepAside(place, *text);
        Log::Error("\"{}\" is damaged and is kept as \"{}\". Going on with what could be read: {}", place, kept,
                   fmt::join(parsed.Problems, "; "));
    }
    else if (parsed.MayHaveLostAKey)
        Log::Warning("\"{}\" has an entry that is not recognised, and is kept as \"{}\"", place,
                     KeepAside(place, *text));
    Log::Info("Containers count: {}", parsed.EntryCount);
    // The listeners have already worked on parsed.Root, so this has to come after the parse for
    // their changes to be taken over as well.
    root->Clone(*parsed.Root);
    return root;
}

std::string DataSerializationService::KeepAside(const std::string& place, const std::string& text)
{
    std::string aside;
    for (int number = 1; number <= MaxKeptTexts; ++number)
    {
        aside = fmt::format("{}.damaged-{}", place, number);
        const std::optional<std::string> kept = Read(aside);
        // The same damage loaded twice takes one place: if "damaged-1" holds another text and
        // "damaged-2" this one, the second is returned and nothing is written.
        if (kept == text)
            return aside;
        if (!kept)
            break;
    }
    // Here `aside` is the first free place, or number 10 when all ten hold other texts.
    Write(aside, text);
    return aside;
}

std::optional<std::string> PrefsDataSerializationService::Read(const std::string& key) const
{
    if (!_preferences.HasKey(key))
        return std::nullopt;
    // An integer comes as its digits, which are no document, and so is kept like any other damage.
    std::string text = _preferences.GetString(key, std::to_string(_preferences.GetInt(key)));
    // An empty string counts as nothing stored, so it loads as a new document and not as a damaged
    // one.
    return text.empty() ? std::nullopt : std::optional{std::move(text)};
}

void PrefsDataSerializationService::Write(const std::string& key, std::string text)
{
    _preferences.SetString(key, std::move(text));
}

std::string JSONDataSerializationService::PlaceOf(const std::string& path) const
{
    if (!path.empty())
        return std::filesystem::absolute(path).string();
    const std::string folder = _device.DataFolderPath();
    if (folder.empty())
        throw std::runtime_error{"The device has no data folder for the saved document"};
    return folder + "/.data.json";
}

std::optional<std::string> JSONDataSerializationService::Read(const std::string& file) const
{
    return Files::Read(file);
}

void JSONDataSerializationService::Write(const std::string& file, std::string text)
{
    Files::Replace(file, text);
}
}
