/*
 * Picks at compile time how a plain value or a map key goes to and from JSON. The templates only
 * choose by type and supply the limits or the names; the checks are made by plain functions that
 * work on the widest integer or on int, and the result is cast back. Values keep their JSON kind,
 * while keys always become text.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/json/JsonReader.h"

#include <limits>
#include <span>

// The converters of plain values and of map keys.
namespace Vasker::Engine
{
namespace Detail
{
std::int64_t ReadInteger(const JsonReader& json, std::int64_t lowest, std::int64_t highest);

/// `names` has the name of each value, and an empty one where the enum has no member.
int ReadEnum(const JsonReader& json, std::span<const std::string_view> names);

/// Both fail as `entry`.
std::int64_t ReadIntegerKey(const JsonReader& entry, std::string_view key, std::int64_t lowest, std::int64_t highest);
int ReadEnumKey(const JsonReader& entry, std::string_view key, std::span<const std::string_view> names);

// The key type must be a scoped enum, a signed integer or something a string converts to. The
// casts lose nothing, since the value was checked against the names or the limits of Key first.
template <class Key>
Key ReadKey(const JsonReader& entry, const std::string& key)
{
    if constexpr (ScopedEnum<Key>)
        return static_cast<Key>(ReadEnumKey(entry, key, EnumNames<Key>));
    else if constexpr (std::signed_integral<Key>)
        return static_cast<Key>(
            ReadIntegerKey(entry, key, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
    else
        return key;
}

template <class Key>
std::string WriteKey(const Key& key)
{
    // A value without a name falls back to its number, so the key is never empty.
    if constexpr (ScopedEnum<Key>)
        return NameOf(key).empty() ? std::to_string(static_cast<int>(key)) : std::string{NameOf(key)};
    else if constexpr (std::signed_integral<Key>)
        return std::to_string(key);
    else
        return key;
}
}

template <>
struct JsonConverter<Json>
{
    // Takes the whole subtree as it is, null included, so this read has no failure of its own.
    static void Read(const JsonReader& json, Json& value) { value = json.Value(); }
    static Json Write(const Json& value) { return value; }
};

template <>
struct JsonConverter<bool>
{
    static void Read(const JsonReader& json, bool& value);
    static Json Write(bool value) { return Json{value}; }
};

template <>
struct JsonConverter<double>
{
    static void Read(const JsonReader& json, double& value);
    static Json Write(double value) { return Json{value}; }
};

template <>
struct JsonConverter<float>
{
    static void Read(const JsonReader& json, float& value);
    static Json Write(float value);
};

template <>
struct JsonConverter<std::string>
{
    static void Read(const JsonReader& json, std::string& value);
    static Json Write(const std::string& value) { return Json{value}; }
};

template <std::signed_integral T>
struct JsonConverter<T>
{
    static void Read(const JsonReader& json, T& value)
    {
        // The limits of T go along, so 200 for an 8-bit integer fails instead of wrapping to -56.
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    static Json Write(T value) { return Json{std::int64_t{value}}; }
};

template <ScopedEnum T>
struct JsonConverter<T>
{
    static void Read(const JsonReader& json, T& value)
    {
        value = static_cast<T>(Detail::ReadEnum(json, Detail::EnumNames<T>));
    }

    // Values are written by number, but keys by name. Renaming a member therefore leaves written
    // values valid and changes written keys, while renumbering does the reverse.
    static Json Write(T value) { return Json{static_cast<std::int64_t>(value)}; }
};
}
