/*
 * Reads the rules for windows and turns their lists of names into flags once, so that later
 * queries are plain bit tests.
 */
#include "windows/preloading/WindowsRulesStaticData.h"

#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
namespace
{
const Registered<WindowsRulesStaticData> Registration;

// "Lobby" and "Game" give 1 | 4, which is 5. "All" sets every bit, whatever else is listed, and an
// empty list gives None. An unknown name throws.
template <class Flags>
Flags FlagsNamed(std::span<const std::string> names)
{
    int flags = 0;
    for (const std::string& name : names)
    {
        const std::optional<Flags> flag = name == "All" ? Flags::All : EnumNamed<Flags>(name);
        if (!flag)
            throw std::invalid_argument{fmt::format("\"{}\" is not a {}", name, TypeName<Flags>())};
        flags |= static_cast<int>(*flag);
    }
    return static_cast<Flags>(flags);
}
}

void WindowRule::DeclareFields(FieldList& fields)
{
    fields.Add("windowName", _windowName)
        .Add("windowSceneOwner", _ownerNames)
        .Add("windowGameSceneContext", _contextNames);
}

// Relies on the name lists having been filled through DeclareFields.
void WindowRule::OnRead(IReferenceResolver&)
{
    _windowSceneOwner = FlagsNamed<Windows::WindowSceneOwner>(_ownerNames);
    _windowGameSceneContext = FlagsNamed<Windows::WindowGameSceneContext>(_contextNames);
}
}
