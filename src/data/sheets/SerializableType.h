#pragma once

#include "data/sheets/KnownType.h"

namespace Vasker::Engine
{
class JsonMembers;
}

namespace Vasker::Data
{
/// A class as the profile list names it.
class SerializableType
{
public:
    SerializableType() = default;

    /// Throws for a class that is not known.
    explicit SerializableType(const std::type_info& type);

    const std::string& FullName() const { return _typeFullName; }

    /// Null when no such class is known.
    const KnownType* Type() const;

    /// All that name no known class are equal.
    bool operator==(const SerializableType& other) const { return Type() == other.Type(); }

    void DeclareMembers(JsonMembers& members);
    void OnRead() { _type = nullptr; }

private:
    std::string _typeFullName;
    std::string _assembly;
    mutable const KnownType* _type = nullptr;
};
}
