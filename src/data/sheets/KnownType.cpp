/*
 * Keeps one program-wide registry of classes, which objects enter when constructed and leave when
 * destroyed. Lookup by name and module uses the map's key, while lookup by type walks the entries.
 */
#include "data/sheets/KnownType.h"

#include "core/errors/Errors.h"

#include <map>

namespace Vasker::Data
{
namespace
{
/// By full name and module.
auto& Registry()
{
    // Created on first use, so constants in other source files can register during static
    // initialization in whatever order they are constructed.
    static std::map<std::pair<std::string, std::string>, const KnownType*> types;
    return types;
}
}

KnownType::KnownType(const std::type_info& info, std::string fullName, std::string module)
    : _info{info}, _fullName{std::move(fullName)}, _module{std::move(module)}
{
    // The same full name may occur in two modules; only the pair must be unique.
    if (!Registry().try_emplace({_fullName, _module}, this).second)
        throw DuplicateKey{"Two classes are registered as \"" + _fullName + "\""};
}

KnownType::~KnownType()
{
    Registry().erase({_fullName, _module});
}

std::vector<const KnownType*> KnownType::All()
{
    std::vector<const KnownType*> types;
    for (const auto& [name, type] : Registry())
        types.push_back(type);
    return types;
}

const KnownType* KnownType::Find(const std::string& fullName, const std::string& module)
{
    const auto found = Registry().find({fullName, module});
    return found != Registry().end() ? found->second : nullptr;
}

const KnownType* KnownType::Of(const std::type_info& info)
{
    for (const auto& [name, type] : Registry())
    {
        if (type->Info() == info)
            return type;
    }
    return nullptr;
}
}
