#pragma once

#include "engine/json/Json.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Vasker::Engine
{
/// How values of one type are read and written. JsonMapping.h has the common types; a further one needs
///
///     static void Read(const JsonReader& json, T& value);
///     static Json Write(const T& value);
template <class T>
struct JsonConverter;

/// One value of a document that is being read, with the path to it. It must not outlive the reader it came from.
class JsonReader
{
public:
    /// With `problems`, a member or item that can't be read is noted there and passed over. Without, the read fails.
    explicit JsonReader(const Json& root, std::vector<std::string>* problems = nullptr)
        : _value{root}, _problems{problems}
    {
    }

    const Json& Value() const { return _value; }

    /// Fails the reading of this value with a JsonError that names its path.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailAsNot(std::string_view expected) const;

    // Both fail for a value of another kind.
    const Json::Items& Items() const;
    const Json::Members& Members() const;

    JsonReader Item(std::size_t index) const { return {*this, Items().at(index), index}; }
    JsonReader Member(const Json::Members::value_type& member) const { return {*this, member.second, member.first}; }

    /// Runs `read`, whose failure is this value's: it is given the path, and then noted or thrown.
    void Attempt(const std::function<void()>& read) const;

    template <class T>
    void Fill(T& target) const
    {
        JsonConverter<T>::Read(*this, target);
    }

    /// A new T: made by its constructor that takes a JsonReader, else by its default one, and then filled.
    template <class T>
    T Read() const
    {
        T value = Construct<T>();
        Fill(value);
        return value;
    }

    template <class T>
    std::shared_ptr<T> ReadShared() const
    {
        const std::shared_ptr<T> value{new T(Construct<T>())};
        Fill(*value);
        return value;
    }

    /// For a constructor: the member of that name, in any case, or T{} when it is absent. Filling the model then
    /// leaves that member alone.
    template <class T>
    T Take(std::string_view name) const
    {
        const Json::Members::value_type* member = TakeMember(name);
        return member ? Member(*member).Read<T>() : T{};
    }

    bool WasTaken(const Json::Members::value_type& member) const;

private:
    using Step = std::variant<std::size_t, std::string_view>;

    JsonReader(const JsonReader& parent, const Json& value, Step step)
        : _value{value}, _problems{parent._problems}, _parent{&parent}, _step{step}
    {
    }

    template <class T>
    T Construct() const
    {
        if constexpr (std::constructible_from<T, const JsonReader&>)
            return T(*this);
        else
            return T();
    }

    const Json::Members::value_type* TakeMember(std::string_view name) const;
    std::string Path() const;

    const Json& _value;
    std::vector<std::string>* _problems;
    const JsonReader* _parent = nullptr;
    Step _step;
    mutable std::vector<const Json::Members::value_type*> _taken;
};

namespace Detail
{
bool EqualIgnoringCase(std::string_view first, std::string_view second);

/// A pointer that an interface's FromJson left empty.
template <class T>
bool IsLeftOut(const T& value)
{
    if constexpr (requires { typename T::element_type; })
        return value == nullptr;
    else
        return false;
}
}
}
