/*
 * Shortens a full type name by dropping the namespaces and outer classes, inside template
 * arguments too.
 */
#include "engine/base/TypeName.h"

#include "engine/base/FullTypeName.h"

#include <vector>

namespace Vasker::Engine
{
std::string TypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);

    std::string name;
    // Where the name being written began, for each open pair of angle brackets.
    std::vector<std::size_t> starts{0};
    for (std::size_t index = 0; index < full.size(); ++index)
    {
        if (full.compare(index, 2, "::") == 0)
        {
            // Drops the qualifier just written but keeps what precedes it: in "A::Box<B::C, D::E>"
            // the cut at "B::" goes back to just after "<", giving "Box<C, E>".
            name.resize(starts.back());
            // Steps over the second colon.
            ++index;
            continue;
        }

        name += full[index];
        if (full[index] == '<')
            starts.push_back(name.size());
        else if (full[index] == '>' && starts.size() > 1)
            starts.pop_back();
        else if (name.ends_with(", "))
            starts.back() = name.size();
    }
    return name;
}
}
