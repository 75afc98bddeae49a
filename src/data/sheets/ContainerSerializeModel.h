#pragma once

#include "data/sheets/SerializableType.h"
#include "data/sheets/SheetType.h"

namespace Vasker::Data
{
/// A table as a profile lists it.
struct ContainerSerializeModel
{
    // These throw when the entry names no registered table.
    const SheetType& Sheet() const;
    std::string FileName() const;
    SheetContainerType ContainerType() const { return Sheet().ContainerType(); }

    void DeclareMembers(JsonMembers& members);

    Data::SerializableType SerializableType;

    /// A listed table is loaded whatever this says.
    bool IsLoad = false;
};
}
