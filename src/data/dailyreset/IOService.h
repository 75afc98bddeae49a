/*
 * Reads and writes device preferences in two ways. The typed form is bound to one key and converts
 * a whole value to and from JSON, behind an interface that hides where the value is kept. The
 * untyped form takes the key with each call and passes texts and integers straight through.
 * Neither keeps a copy of what it reads, so each read goes back to the preferences.
 */
#pragma once

#include "data/Prelude.h"
#include "engine/device/Preferences.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
template <class T>
class ICacheable
{
public:
    virtual ~ICacheable() = default;

    virtual bool HasKey() const = 0;
    virtual void Write(const T& value) = 0;
    virtual T Read(T defaultValue) const = 0;
};

namespace IOService
{
/// One preference that holds a T as JSON.
template <class T = void>
class PreferencesIO final : public ICacheable<T>
{
public:
    PreferencesIO(IPreferences& preferences, std::string_view key) : _preferences{preferences}, _key{key} {}

    bool HasKey() const override { return _preferences.HasKey(_key); }
    // Replaces the whole stored text; members are not merged with what was there.
    void Write(const T& value) override { _preferences.SetString(_key, ToJson(value).Text()); }

    /// Throws JsonError for a text that is no T.
    T Read(T defaultValue) const override
    {
        // An empty text counts as nothing stored and gives the default instead of a parsing error.
        const std::string text = _preferences.GetString(_key);
        return text.empty() ? std::move(defaultValue) : FromJson<T>(Json::Parse(text));
    }

private:
    // Held by reference, so the preferences must outlive this object, while the key is its own
    // copy.
    IPreferences& _preferences;
    std::string _key;
};

/// Any preference, as it is.
template <>
class PreferencesIO<>
{
public:
    explicit PreferencesIO(IPreferences& preferences) : _preferences{preferences} {}

    bool HasKey(std::string_view key) const { return _preferences.HasKey(key); }
    void Write(std::string_view key, std::string text) { _preferences.SetString(key, std::move(text)); }
    void Write(std::string_view key, int value) { _preferences.SetInt(key, value); }

    /// Preferences are texts and integers; any other type gives its default.
    template <class T = std::string>
    T Read(std::string_view key) const
    {
        // Chosen at compile time, so an unsupported type never touches the preferences.
        if constexpr (std::same_as<T, std::string>)
            return _preferences.GetString(key);
        else if constexpr (std::same_as<T, int>)
            return _preferences.GetInt(key);
        else
            return T{};
    }

private:
    IPreferences& _preferences;
};
}
}
