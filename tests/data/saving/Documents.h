/*
 * These helpers build save documents from handwritten entries and bring documents into a form that
 * tests can compare. DocumentOf joins entry texts as they are, and ValuesOf parses a document and
 * sorts its members, so that only values and the order of lists count.
 */
#pragma once

#include "HandWrittenDocument.h"
#include "data/Prelude.h"
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vasker::Data
{
inline std::string DocumentOf(const std::vector<std::string_view>& entries)
{
    return fmt::format(R"({{"Containers":[{}]}})", fmt::join(entries, ","));
}

inline std::string HandWrittenDocument()
{
    return DocumentOf({HandWrittenEntries.begin(), HandWrittenEntries.end()});
}

/// With the members of every object in the order of their names.
inline Json Sorted(const Json& json)
{
    if (const auto* items = json.As<Json::Items>())
    {
        Json::Items sorted;
        // Items keep their places, since the order of a list is part of its value. Only object
        // members are sorted below.
        std::ranges::transform(*items, std::back_inserter(sorted), Sorted);
        return Json{std::move(sorted)};
    }
    if (const auto* members = json.As<Json::Members>())
    {
        Json::Members sorted;
        for (const auto& [name, value] : *members)
            sorted.emplace_back(name, Sorted(value));
        std::ranges::sort(sorted, {}, &Json::Members::value_type::first);
        return Json{std::move(sorted)};
    }
    return json;
}

/// The same text for all texts with the same values.
inline std::string ValuesOf(std::string_view text)
{
    return Sorted(Json::Parse(text)).Text();
}

inline std::vector<std::string> KeysOf(std::string_view document)
{
    // Kept in a variable because Find returns pointers into it. The document must have its list,
    // and each entry a string as its key.
    const Json root = Json::Parse(document);
    std::vector<std::string> keys;
    for (const Json& entry : *root.Find("Containers")->As<Json::Items>())
        keys.push_back(*entry.Find("UniqKey")->As<std::string>());
    return keys;
}
}
