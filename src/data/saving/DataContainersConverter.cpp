/*
 * Turns the saved text into containers and back, keeping what it can of damaged text. Read takes
 * the entries from the parsed envelope or, if that fails, from a scan for whole objects. ReadEntry
 * then picks a class by key and fills a container, while the problems are collected for the
 * caller.
 */
#include "data/saving/DataContainersConverter.h"

#include "engine/json/JsonMapping.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Data
{
namespace
{
struct Envelope
{
    void DeclareMembers(JsonMembers& members) { members.AddRequired("Containers", Entries); }

    Json::Items Entries;
};

struct EntryHead
{
    void DeclareMembers(JsonMembers& members) { members.Add("UniqKey", UniqKey); }

    std::string UniqKey;
};

/// Every object with a "UniqKey" that stands whole in the text, before or after the damage. One that is cut short is
/// left out, since even its last number may be.
Json::Items FindWholeEntries(std::string_view text)
{
    Json::Items entries;
    // Goes on one character after each brace, not after each object, because the entries lie
    // inside the outer one. In {"Containers":[{"UniqKey":"a"},{"UniqKey" the outer brace fails,
    // the second gives an entry and the third is cut short.
    for (std::size_t start = text.find('{'); start != std::string_view::npos; start = text.find('{', start + 1))
    {
        if (std::optional<Json> object = Json::TryParseFirst(text.substr(start)); object && object->Find("UniqKey"))
            entries.push_back(std::move(*object));
    }
    return entries;
}

Json::Items EntriesOf(std::string_view text, std::vector<std::string>& problems)
{
    try
    {
        return FromJson<Envelope>(Json::Parse(text)).Entries;
    }
    catch (const JsonError& error)
    {
        // Recorded even if the scan then finds every entry, so the caller still learns of the
        // damage.
        problems.emplace_back(error.what());
        return FindWholeEntries(text);
    }
}
}

ParsedDocument DataContainersConverter::Read(std::string_view text) const
{
    ParsedDocument document;
    for (const Json& entry : EntriesOf(text, document.Problems))
    {
        // Raised before reading, so the problems number the entries from 1.
        ++document.EntryCount;
        for (const std::string& problem : ReadEntry(entry, *document.Root))
            document.Problems.push_back(fmt::format("entry {}, {}", document.EntryCount, problem));
    }

    const auto isMissing = [&document](const DataContainerClass& type) { return !document.Root->Find(type.Key); };
    // Seven entries with one damaged key give six containers, and the class of that key is
    // missing, so this is true. An unknown entry beside a full set of classes gives false.
    document.MayHaveLostAKey = document.Root->Containers().Items().size() < document.EntryCount &&
                               std::ranges::any_of(_rules.ContainerClasses(), isMissing);
    return document;
}

std::string DataContainersConverter::Write(const IDataContainersProvider& root)
{
    Envelope envelope;
    for (const auto& container : root.Containers().Items())
        envelope.Entries.push_back(container->WriteEntry());
    return ToJson(envelope).Text();
}

std::vector<std::string> DataContainersConverter::ReadEntry(const Json& entry, DataContainersProvider& root) const
{
    EntryHead head;
    std::vector<std::string> problems = SalvageFromJson(entry, head);
    const DataContainerClass* type = _rules.DecodeUniqueKey(head.UniqKey);
    if (!type)
        return problems;

    const std::shared_ptr<IDataContainer> container = type->Create();
    // The first entry with a key is the one that Find returns. A later one is kept raw and still
    // added, so Write puts it back unchanged.
    if (root.Find(type->Key))
        container->KeepUnread(entry);
    else
        problems = container->ReadEntry(entry);
    root.AddContainer(container);
    return problems;
}
}
