#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vasker::Engine
{
/// A text is not JSON, or a value does not fit its member.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. An object keeps its members in the order they were read or added.
class Json
{
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// A text nested deeper is refused, so nothing that walks a value runs out of stack.
    static constexpr std::size_t MaxDepth = 64;

    /// Null.
    Json() = default;

    explicit Json(bool value) : _value{value} {}
    explicit Json(std::int64_t value) : _value{value} {}
    explicit Json(double value) : _value{value} {}
    explicit Json(std::string value) : _value{std::move(value)} {}
    explicit Json(const char* value) : _value{std::string{value}} {}
    explicit Json(Items items);
    explicit Json(Members members);

    /// Throws JsonError for anything but one complete value in valid UTF-8.
    static Json Parse(std::string_view text);

    /// The value that the text begins with, whatever follows it. Absent unless that value is complete.
    static std::optional<Json> TryParseFirst(std::string_view text);

    // Both write a replacement character for invalid UTF-8, and null for a number that is not finite.
    std::string Text() const;
    std::string IndentedText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// Null when it holds another kind. T is one of the constructors' parameter types.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&_value);
    }

    /// The last member of exactly that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};
}
