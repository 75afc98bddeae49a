/*
 * Walks a JSON document while keeping the path to each value, and turns failures into errors that
 * begin with that path. A child reader points to its parent, so a path is put together only when a
 * failure needs it. Attempt is where a failure stops if problems are being noted, or goes on to
 * the caller if not.
 */
#include "engine/json/JsonReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Its text begins with the path already.
class LocatedError final : public JsonError
{
public:
    using JsonError::JsonError;
};

std::string Describe(const Json& value)
{
    if (value.As<Json::Members>())
        return "an object";
    return value.As<Json::Items>() ? "a list" : value.Text();
}
}

bool Detail::EqualIgnoringCase(std::string_view first, std::string_view second)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(first, second, {}, lower, lower);
}

void JsonReader::Fail(std::string_view problem) const
{
    throw LocatedError{fmt::format("{}: {}", Path(), problem)};
}

void JsonReader::FailAsNot(std::string_view expected) const
{
    Fail(fmt::format("expected {}, found {}", expected, Describe(_value)));
}

const Json::Items& JsonReader::Items() const
{
    const auto* items = _value.As<Json::Items>();
    if (!items)
        FailAsNot("a list");
    return *items;
}

const Json::Members& JsonReader::Members() const
{
    const auto* members = _value.As<Json::Members>();
    if (!members)
        FailAsNot("an object");
    return *members;
}

void JsonReader::Attempt(const std::function<void()>& read) const
{
    std::string problem;
    try
    {
        read();
        return;
    }
    catch (const LocatedError& error)
    {
        // The path was put in where the failure arose, deeper down, so adding this one would
        // repeat part of it.
        problem = error.what();
    }
    catch (const std::exception& error)
    {
        problem = fmt::format("{}: {}", Path(), error.what());
    }

    if (!_problems)
        throw LocatedError{problem};
    _problems->push_back(std::move(problem));
}

bool JsonReader::WasTaken(const Json::Members::value_type& member) const
{
    return std::ranges::find(_taken, &member) != _taken.end();
}

const Json::Members::value_type* JsonReader::TakeMember(std::string_view name) const
{
    const Json::Members::value_type* found = nullptr;
    for (const auto& member : Members())
    {
        if (!Detail::EqualIgnoringCase(member.first, name))
            continue;
        // Each spelling that matches is marked, even one that loses below, so the later fill skips
        // them all.
        _taken.push_back(&member);
        // The last exact match wins, or else the last in any case. For id among ID, id and Id, id
        // replaces ID and Id can't replace it.
        if (!found || found->first != name || member.first == name)
            found = &member;
    }
    return found;
}

std::string JsonReader::Path() const
{
    // Item 2 of the root's member a gives $.a[2].
    if (!_parent)
        return "$";
    if (const auto* index = std::get_if<std::size_t>(&_step))
        return fmt::format("{}[{}]", _parent->Path(), *index);
    return fmt::format("{}.{}", _parent->Path(), std::get<std::string_view>(_step));
}
}
