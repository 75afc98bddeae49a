/*
 * Holds the rules that say which scenes and game modes need which window. Owners and contexts are
 * bit flags, filled from lists of names when a rule is read, and compared through ShareFlag. The
 * asset owns the rules and hands out a view of them.
 */
#pragma once

#include "engine/base/Implementations.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
enum class WindowSceneOwner
{
    None = 0,
    Lobby = 1,
    Journey = 2,
    Game = 4,
    // Every bit, not just the three above: Lobby, Journey and Game together make 7, which is not
    // equal to All.
    All = -1
};

enum class WindowGameSceneContext
{
    None = 0,
    Classic = 1,
    All = -1
};

// True if at least one bit is common: 5 and 4 share one, 1 and 4 do not. None shares nothing, not
// even with All.
template <class Flags>
constexpr bool ShareFlag(Flags first, Flags second)
{
    return (static_cast<int>(first) & static_cast<int>(second)) != 0;
}

/// Where one window is needed. Both sets of flags are written as lists of names:
///
///     <windowsRules windowName="WindowShop" windowSceneOwner="Lobby;Game" windowGameSceneContext="All"/>
class WindowRule
{
public:
    const std::string& WindowName() const { return _windowName; }
    // The namespace is needed because the method has the enum's name and hides it within the
    // class. Before `::`, as in WithGame, functions are ignored in the lookup.
    Windows::WindowSceneOwner WindowSceneOwner() const { return _windowSceneOwner; }
    Windows::WindowGameSceneContext WindowGameSceneContext() const { return _windowGameSceneContext; }
    bool WithGame() const { return ShareFlag(_windowSceneOwner, WindowSceneOwner::Game); }

    void DeclareFields(FieldList& fields);
    void OnRead(IReferenceResolver&);

private:
    std::string _windowName;
    std::vector<std::string> _ownerNames;
    std::vector<std::string> _contextNames;
    Windows::WindowSceneOwner _windowSceneOwner{};
    Windows::WindowGameSceneContext _windowGameSceneContext{};
};

class WindowsRulesStaticData final : public DataAsset
{
public:
    /// The names of the registered classes that derive from Base: what a rule can name, when that is BaseWindow.
    template <class Base>
    static std::vector<std::string> GetDerivedTypes()
    {
        std::vector<std::string> names;
        for (const auto& [name, create] : Implementations<Object>::All())
        {
            // Each registered class is constructed once just to test its type, so constructors run
            // here. Base itself is left out by the typeid test.
            const std::unique_ptr<Object> sample = create();
            if (const auto* derived = dynamic_cast<const Base*>(sample.get());
                derived && typeid(*derived) != typeid(Base))
                names.push_back(name);
        }
        return names;
    }

    // The span is valid only while this asset lives and its list is unchanged.
    std::span<const WindowRule> WindowsRules() const { return _windowsRules; }

    void DeclareFields(FieldList& fields) override { fields.Add("windowsRules", _windowsRules); }

private:
    std::vector<WindowRule> _windowsRules;
};
}
