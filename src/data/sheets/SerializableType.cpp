/*
 * Ties the class name and module stored in JSON to a registered class, which is looked up when
 * first needed.
 */
#include "data/sheets/SerializableType.h"

#include "core/errors/Errors.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
SerializableType::SerializableType(const std::type_info& type) : _type{KnownType::Of(type)}
{
    if (!_type)
        throw ArgumentError{"type", TypeName(type) + " is not registered."};
    _typeFullName = _type->FullName();
    _assembly = _type->Module();
}

const KnownType* SerializableType::Type() const
{
    // Only a successful lookup is kept. While the class is unknown, each call searches again.
    if (!_type)
        _type = KnownType::Find(_typeFullName, _assembly);
    return _type;
}

void SerializableType::DeclareMembers(JsonMembers& members)
{
    members.Add("_typeFullName", _typeFullName).Add("_assembly", _assembly);
}
}
