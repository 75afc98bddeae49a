#pragma once

#include "engine/json/JsonReader.h"

namespace Vasker::Engine
{
/// The saved members of one model. A class declares them once, and that serves reading and writing:
///
///     void DeclareMembers(JsonMembers& members) { members.Add("ID", _id).Add("_isFound", _isFound); }
///
/// They are written in that order. A derived class calls its base's first, and makes it virtual if it is written
/// through a pointer to the base. Reading matches names exactly and then in any case, skips those it does not know
/// and leaves a member that is absent as it is. Each name must outlive the list, as a literal does.
///
/// A model may also have these, all public:
/// - `void OnRead()` runs once its members are read.
/// - `explicit Model(const JsonReader&)` builds it from some of them, with JsonReader::Take.
/// - `static std::shared_ptr<Interface> FromJson(const JsonReader&)`, on an interface, picks the class of a value and
///   reads it with JsonReader::ReadShared. It throws for a wrong value, and gives null for one to be left out.
class JsonMembers
{
public:
    template <class T>
    JsonMembers& Add(std::string_view name, T& member)
    {
        return Add(name, member, Presence::Optional);
    }

    /// The model can't be read without it: not when it is absent, null or unreadable.
    template <class T>
    JsonMembers& AddRequired(std::string_view name, T& member)
    {
        return Add(name, member, Presence::Required);
    }

    /// Never read back, so it may be a computed value.
    template <class T>
    JsonMembers& AddWriteOnly(std::string_view name, const T& value)
    {
        _members.push_back({.Name = name, .Written = JsonConverter<T>::Write(value)});
        return *this;
    }

    void Read(const JsonReader& json) const;
    Json Write() const;

private:
    enum class Presence
    {
        Optional,
        Required
    };

    struct Member
    {
        std::string_view Name;
        Presence Rule = Presence::Optional;

        /// Null for a member that is only written.
        void* Address = nullptr;

        /// False when that gave it no value.
        bool (*Read)(const JsonReader&, void*) = nullptr;
        Json (*Write)(const void*) = nullptr;
        Json Written;
    };

    template <class T>
    JsonMembers& Add(std::string_view name, T& member, Presence rule)
    {
        static_assert(!std::is_const_v<T>, "A constant can't be read; declare it with AddWriteOnly");
        const auto read = [](const JsonReader& json, void* address) {
            T& target = *static_cast<T*>(address);
            json.Fill(target);
            return !json.Value().IsNull() && !Detail::IsLeftOut(target);
        };
        const auto write = [](const void* address) { return JsonConverter<T>::Write(*static_cast<const T*>(address)); };
        _members.push_back({name, rule, &member, read, write});
        return *this;
    }

    const Member* Match(std::string_view name) const;

    std::vector<Member> _members;
};
}
