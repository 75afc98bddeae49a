#pragma once

#include "engine/json/JsonReader.h"
#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// A secret that can be tried and never read, so that it cannot end up in a log.
class AccessCode
{
public:
    AccessCode() = default;
    explicit AccessCode(std::string code) : _code{std::move(code)} {}

    /// Letter for letter. An empty code matches nothing.
    bool Matches(std::string_view text) const { return !_code.empty() && text == _code; }

private:
    std::string _code;
};
}

template <>
struct Vasker::Engine::JsonConverter<Vasker::Shell::AccessCode>
{
    static void Read(const JsonReader& json, Shell::AccessCode& code)
    {
        // The usual failure would quote what it found.
        const auto* text = json.Value().As<std::string>();
        if (!text)
            json.Fail("expected a text");
        code = Shell::AccessCode{*text};
    }

    static Json Write(const Shell::AccessCode&) { return {}; }
};
