#pragma once

#include "engine/base/TypeName.h"
#include "engine/json/JsonMembers.h"
#include "engine/json/JsonValues.h"
#include "engine/reactive/ReactiveList.h"
#include "engine/reactive/ReactiveProperty.h"

// Models to JSON and back. The header for a model to include; JsonMembers says how it declares itself.
//
// | Type                         | Written as                        | Reading                                     |
// | bool, numbers, std::string   | themselves                        | a number must fit its type                  |
// | enum class                   | its integer; as a key, its name   | either form, and declared members only      |
// | a model                      | an object                         | fills it in place                           |
// | std::vector, ReactiveList    | an array                          | appends                                     |
// | OrderedMap, std::map         | an object                         | sets entries; keys are texts, ints or enums |
// | std::optional                | the value, or null                | null empties it                             |
// | std::shared_ptr              | the value, or null                | fills the one it has, else makes one        |
// | ReactiveProperty             | {"Value": …, "HasValue": true}    | sets "Value"                                |
// | Subject                      | {"HasObservers": …}               | nothing                                     |
// | Json                         | as it is                          | as it is                                    |
//
// Reading never leaves a hole. Null is wrong for a flag, a number or an enum, and as an item of a list or a map; a
// text, model, pointer, list, map or reactive value that is null keeps what its constructor gave it.
namespace Vasker::Engine
{
template <class T>
Json ToJson(const T& value)
{
    return JsonConverter<T>::Write(value);
}

template <class T>
concept JsonModel = requires(T& model, JsonMembers& members) { model.DeclareMembers(members); };

namespace Detail
{
template <class T>
constexpr bool IsOptional = false;

template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
concept IsMap = requires { typename T::mapped_type; };

/// Fails for a null that stands where a T has to be made.
template <class T>
void RequireValue(const JsonReader& json)
{
    if (json.Value().IsNull() && !IsOptional<T> && !std::same_as<T, Json>)
        json.FailAsNot("a value");
}

/// Its own and not a base's, which would choose again for ever.
template <class T>
concept ChoosesItsClass = requires(const JsonReader& json) {
    { T::FromJson(json) } -> std::same_as<std::shared_ptr<T>>;
};
}

/// Throws a JsonError that names the path of the first value that does not fit.
template <class T>
void FillFromJson(const Json& json, T& target)
{
    const JsonReader reader{json};
    reader.Attempt([&] { reader.Fill(target); });
}

/// The same for a new value, which null can't give. Ask for a shared_ptr where the model can't be moved.
template <class T>
T FromJson(const Json& json)
{
    const JsonReader reader{json};
    std::optional<T> value;
    reader.Attempt([&] {
        Detail::RequireValue<T>(reader);
        value.emplace(reader.Read<T>());
    });
    return std::move(*value);
}

/// Reads whatever fits: any other member keeps its value, and any other item is left out. Gives what was wrong, each
/// with its path.
template <class T>
[[nodiscard]] std::vector<std::string> SalvageFromJson(const Json& json, T& target)
{
    std::vector<std::string> problems;
    const JsonReader reader{json, &problems};
    reader.Attempt([&] { reader.Fill(target); });
    return problems;
}

template <JsonModel T>
struct JsonConverter<T>
{
    static void Read(const JsonReader& json, T& model)
    {
        if (json.Value().IsNull())
            return;
        MembersOf(model).Read(json);
        if constexpr (requires { model.OnRead(); })
            model.OnRead();
    }

    /// Declaring the members changes nothing.
    static Json Write(const T& model) { return MembersOf(const_cast<T&>(model)).Write(); }

private:
    static JsonMembers MembersOf(T& model)
    {
        JsonMembers members;
        model.DeclareMembers(members);
        return members;
    }
};

template <class T>
struct JsonConverter<std::optional<T>>
{
    static void Read(const JsonReader& json, std::optional<T>& value)
    {
        if (json.Value().IsNull())
            value.reset();
        else if (value)
            json.Fill(*value);
        else
            value = json.Read<T>();
    }

    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json{}; }
};

template <class T>
struct JsonConverter<std::shared_ptr<T>>
{
    using Pointee = std::remove_const_t<T>;

    static void Read(const JsonReader& json, std::shared_ptr<T>& value)
    {
        if (json.Value().IsNull())
            return;

        if constexpr (Detail::ChoosesItsClass<Pointee>)
        {
            if (std::shared_ptr<T> chosen = Pointee::FromJson(json))
                value = std::move(chosen);
        }
        else if constexpr (std::is_const_v<T>)
            value = json.ReadShared<Pointee>();
        else if (value)
            json.Fill(*value);
        else
            value = json.ReadShared<T>();
    }

    static Json Write(const std::shared_ptr<T>& value)
    {
        if constexpr (Detail::ChoosesItsClass<Pointee> && !JsonModel<Pointee>)
            throw JsonError{TypeName<Pointee>() + " is only ever read"};
        else
            return value ? ToJson<Pointee>(*value) : Json{};
    }
};

template <class T>
struct JsonConverter<std::vector<T>>
{
    static void Read(const JsonReader& json, std::vector<T>& list)
    {
        if (json.Value().IsNull())
            return;
        for (std::size_t index = 0; index < json.Items().size(); ++index)
        {
            const JsonReader item = json.Item(index);
            item.Attempt([&] {
                Detail::RequireValue<T>(item);
                if (T value = item.Read<T>(); !Detail::IsLeftOut(value))
                    list.push_back(std::move(value));
            });
        }
    }

    static Json Write(const std::vector<T>& list)
    {
        Json::Items items;
        for (const T& item : list)
            items.push_back(ToJson(item));
        return Json{std::move(items)};
    }
};

template <Detail::IsMap Map>
struct JsonConverter<Map>
{
    static void Read(const JsonReader& json, Map& map)
    {
        if (json.Value().IsNull())
            return;
        for (const auto& member : json.Members())
        {
            const JsonReader entry = json.Member(member);
            entry.Attempt([&] { ReadEntry(entry, Detail::ReadKey<typename Map::key_type>(entry, member.first), map); });
        }
    }

    static Json Write(const Map& map)
    {
        Json::Members members;
        for (const auto& [key, value] : map)
            members.emplace_back(Detail::WriteKey(key), ToJson(value));
        return Json{std::move(members)};
    }

private:
    using Value = typename Map::mapped_type;

    static void ReadEntry(const JsonReader& entry, const typename Map::key_type& key, Map& map)
    {
        Detail::RequireValue<Value>(entry);
        if constexpr (std::movable<Value>)
        {
            if (Value value = entry.Read<Value>(); !Detail::IsLeftOut(value))
                map.insert_or_assign(key, std::move(value));
        }
        else
            FillEntry(entry, key, map);
    }

    /// A value that can't be moved is read where it is to stay.
    static void FillEntry(const JsonReader& entry, const typename Map::key_type& key, Map& map)
    {
        const bool isNew = !map.contains(key);
        try
        {
            entry.Fill(map[key]);
        }
        catch (...)
        {
            if (isNew)
                map.erase(key);
            throw;
        }
    }
};

template <class T>
struct JsonConverter<ReactiveProperty<T>>
{
    static void Read(const JsonReader& json, ReactiveProperty<T>& property)
    {
        if (json.Value().IsNull())
            return;
        T value = property.Value();
        for (const auto& member : json.Members())
        {
            if (Detail::EqualIgnoringCase(member.first, "Value"))
                json.Member(member).Fill(value);
        }
        property.Set(std::move(value));
    }

    static Json Write(const ReactiveProperty<T>& property)
    {
        return Json{Json::Members{{"Value", ToJson(property.Value())}, {"HasValue", Json{true}}}};
    }
};

template <class T>
struct JsonConverter<ReactiveList<T>>
{
    static void Read(const JsonReader& json, ReactiveList<T>& list)
    {
        for (auto&& item : json.Read<std::vector<T>>())
            list.Add(std::move(item));
    }

    static Json Write(const ReactiveList<T>& list) { return ToJson(list.Items()); }
};

template <class T>
struct JsonConverter<Subject<T>>
{
    static void Read(const JsonReader&, Subject<T>&) {}

    static Json Write(const Subject<T>& stream)
    {
        return Json{Json::Members{{"HasObservers", Json{stream.HasObservers()}}}};
    }
};
}
