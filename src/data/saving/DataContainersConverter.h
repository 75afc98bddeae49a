#pragma once

#include "data/saving/ConverterRules.h"
#include "data/saving/DataContainersProvider.h"

namespace Vasker::Data
{
/// What the text of a saved document gave.
struct ParsedDocument
{
    /// It has no store.
    std::shared_ptr<DataContainersProvider> Root = std::make_shared<DataContainersProvider>();

    /// Also counts those that gave no container.
    std::size_t EntryCount = 0;

    /// Not empty when the text is damaged, and so holds something that Root does not.
    std::vector<std::string> Problems;

    /// An entry was not recognised while a container had none, as happens when a key is damaged.
    bool MayHaveLostAKey = false;
};

/// The saved document's text, to and from its containers.
class DataContainersConverter
{
public:
    explicit DataContainersConverter(const IConverterRules& rules) : _rules{rules} {}

    /// Reads all that can be read, whatever the text.
    ParsedDocument Read(std::string_view text) const;
    static std::string Write(const IDataContainersProvider& root);

private:
    std::vector<std::string> ReadEntry(const Json& entry, DataContainersProvider& root) const;

    const IConverterRules& _rules;
};
}
