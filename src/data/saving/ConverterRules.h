#pragma once

#include "data/saving/IDataContainer.h"

#include <span>

namespace Vasker::Data
{
/// Says which containers a saved document has.
class IConverterRules
{
public:
    virtual ~IConverterRules() = default;

    /// In the order of a new document's entries.
    virtual std::span<const DataContainerClass> ContainerClasses() const = 0;

    /// Null for a key that is not recognised.
    const DataContainerClass* DecodeUniqueKey(std::string_view key) const;
};

class ConverterRules final : public IConverterRules
{
public:
    std::span<const DataContainerClass> ContainerClasses() const override;
};
}
