/*
 * Fills declared fields from a stored object and builds an object from the same list. Reading
 * walks what is stored, so a bad value fails under its own path, and required names are checked
 * last.
 */
#include "engine/json/JsonMembers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
void JsonMembers::Read(const JsonReader& json) const
{
    std::vector<const Member*> found;
    for (const auto& stored : json.Members())
    {
        const Member* member = Match(stored.first);
        if (!member || !member->Address)
            continue;

        const JsonReader value = json.Member(stored);
        value.Attempt([&] {
            // A member the constructor took isn't filled again; it counts as found unless stored
            // as null.
            if (json.WasTaken(stored) ? !stored.second.IsNull() : member->Read(value, member->Address))
                found.push_back(member);
        });
    }

    for (const Member& member : _members)
    {
        // A required member whose reading failed above isn't in the list either, so it fails here
        // too when problems are noted.
        if (member.Rule == Presence::Required && std::ranges::find(found, &member) == found.end())
            json.Fail(fmt::format("\"{}\" is missing", member.Name));
    }
}

Json JsonMembers::Write() const
{
    Json::Members written;
    for (const Member& member : _members)
        written.emplace_back(member.Name, member.Address ? member.Write(member.Address) : member.Written);
    return Json{std::move(written)};
}

const JsonMembers::Member* JsonMembers::Match(std::string_view name) const
{
    // With ID and id both declared, a stored id fills the second.
    auto found = std::ranges::find(_members, name, &Member::Name);
    if (found == _members.end())
        found = std::ranges::find_if(
            _members, [name](const Member& member) { return Detail::EqualIgnoringCase(member.Name, name); });
    return found != _members.end() ? &*found : nullptr;
}
}
