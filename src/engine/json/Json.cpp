#include "engine/json/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace Vasker::Engine
{
namespace
{
using Document = nlohmann::ordered_json;

/// Builds the value while the parser reports its parts, and stops a text that is too deep before it costs anything.
class Builder final : public nlohmann::json_sax<Document>
{
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(Json{}); }
    bool boolean(bool value) override { return Add(Json{value}); }
    bool number_integer(std::int64_t value) override { return Add(Json{value}); }
    bool number_float(double value, const std::string&) override { return Add(Json{value}); }
    bool string(std::string& value) override { return Add(Json{std::move(value)}); }
    // JSON text has no binary values; the interface asks for this all the same.
    bool binary(binary_t&) override { return false; }

    bool number_unsigned(std::uint64_t value) override
    {
        // The parser reports integers without a minus sign here. Up to 9223372036854775807 they
        // stay exact; from 9223372036854775808 on they become a double, which may round them.
        return Add(std::in_range<std::int64_t>(value) ? Json{static_cast<std::int64_t>(value)}
                                                      : Json{static_cast<double>(value)});
    }

    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool end_object() override { return Close<Json::Members>(); }
    bool start_array(std::size_t) override { return Open(Json::Items{}); }
    bool end_array() override { return Close<Json::Items>(); }

    bool key(std::string& name) override
    {
        // The null holds the place until the value arrives, which Add then puts into this last
        // member.
        std::get<Json::Members>(_open.back()).emplace_back(std::move(name), Json{});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) override
    {
        // The parser's text begins with its own error code in brackets. It ends by quoting the place, which may
        // be a secret; the line and column are enough.
        std::string_view text = error.what();
        text = text.substr(0, text.find("; last read"));
        // The text after the bracket starts with a blank, hence none after the colon. Without a
        // bracket, npos + 1 is 0 and the whole text is kept.
        throw JsonError{fmt::format("Not JSON:{}", text.substr(text.find(']') + 1))};
    }

private:
    using Collection = std::variant<Json::Items, Json::Members>;

    // Puts a finished value where it belongs: into the innermost open collection, or into the
    // result when none is open.
    bool Add(Json value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (auto* items = std::get_if<Json::Items>(&_open.back()))
            items->push_back(std::move(value));
        else
            std::get<Json::Members>(_open.back()).back().second = std::move(value);
        return true;
    }

    bool Open(Collection collection)
    {
        // Checked before the push: 64 collections may be open at once, and the 65th throws.
        if (_open.size() == Json::MaxDepth)
            throw JsonError{fmt::format("The JSON is nested more than {} deep", Json::MaxDepth)};
        _open.push_back(std::move(collection));
        return true;
    }

    template <class Kind>
    bool Close()
    {
        Json closed(std::get<Kind>(std::move(_open.back())));
        // Has to go before Add, which would otherwise put the collection into itself instead of
        // its parent. In {"a":[1]}, closing the array makes it the value of "a", and closing the
        // object then leaves nothing open, so that becomes the result.
        _open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Collection> _open;
    Json _result;
};

Document ToDocument(const Json& json)
{
    if (const auto* members = json.As<Json::Members>())
    {
        // Starting from the object or array type keeps an empty one as {} or []; an untouched
        // Document would be null.
        Document::object_t object;
        for (const auto& [name, value] : *members)
            object.emplace_back(name, ToDocument(value));
        return object;
    }
    if (const auto* items = json.As<Json::Items>())
    {
        Document::array_t array;
        for (const Json& item : *items)
            array.push_back(ToDocument(item));
        return array;
    }
    if (const auto* text = json.As<std::string>())
        return *text;
    if (const auto* integer = json.As<std::int64_t>())
        return *integer;
    if (const auto* number = json.As<double>())
        return *number;
    if (const auto* flag = json.As<bool>())
        return *flag;
    // Null is the only kind left by now.
    return nullptr;
}

/// An indentation of -1 gives one line without blanks.
std::string Write(const Json& json, int indentation)
{
    return ToDocument(json).dump(indentation, ' ', false, Document::error_handler_t::replace);
}
}

Json::Json(Items items) : _value{std::move(items)} {}

Json::Json(Members members) : _value{std::move(members)} {}

Json Json::Parse(std::string_view text)
{
    // The parser would take it for the end, and accept whatever damage follows.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError{"Not JSON: the text holds a zero byte"};

    Builder builder;
    // The returned flag needs no look, since Builder throws at a parse error.
    Document::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParseFirst(std::string_view text)
{
    try
    {
        Builder builder;
        // Not strict, so the parser doesn't ask for the end of the text after the value: {"a":1}
        // followed by other words gives the object, while {"a": alone gives nothing. Nesting
        // beyond MaxDepth also ends as absent.
        Document::sax_parse(text, &builder, Document::input_format_t::json, /*strict*/ false);
        return builder.TakeResult();
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

std::string Json::Text() const
{
    return Write(*this, -1);
}

std::string Json::IndentedText() const
{
    return Write(*this, 2);
}

const Json* Json::Find(std::string_view name) const
{
    if (const auto* members = As<Members>())
    {
        // Backwards, because a name may occur twice: in {"a":1,"a":2}, "a" is 2.
        for (const auto& [key, value] : *members | std::views::reverse)
        {
            if (key == name)
                return &value;
        }
    }
    return nullptr;
}

// Compares kinds and order too: the integer 1 differs from the double 1.0, and two objects with
// the same members in another order are not equal.
bool Json::operator==(const Json& other) const = default;
}
