/*
 * Answers which windows to preload by filtering the rules with a predicate. A name that appears in
 * two matching rules is listed twice.
 */
#include "windows/preloading/WindowsAddressesProvider.h"

namespace Vasker::Windows
{
std::vector<std::string> WindowsAddressesProvider::GetCommonWindowsAddresses() const
{
    return AddressesWhere([](const WindowRule& rule) { return rule.WindowSceneOwner() == WindowSceneOwner::All; });
}

std::vector<std::string> WindowsAddressesProvider::GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const
{
    if (windowSceneOwner == WindowSceneOwner::All)
        return GetCommonWindowsAddresses();
    // All is -1 and so shares a bit with every owner but None, which is why it is excluded
    // explicitly. For Lobby (1), a rule with Lobby and Game (5) matches, as 5 & 1 is 1.
    return AddressesWhere([=](const WindowRule& rule) {
        return rule.WindowSceneOwner() != WindowSceneOwner::All && ShareFlag(rule.WindowSceneOwner(), windowSceneOwner);
    });
}

std::vector<std::string> WindowsAddressesProvider::GetWindowsAddressesForGameMode(WindowGameSceneContext context) const
{
    // A common window passes WithGame, as -1 & 4 is 4, but its context must still share a bit with
    // the one asked for; a rule whose context is None is never listed.
    return AddressesWhere(
        [=](const WindowRule& rule) { return rule.WithGame() && ShareFlag(rule.WindowGameSceneContext(), context); });
}

std::vector<std::string> WindowsAddressesProvider::AddressesWhere(
    const std::function<bool(const WindowRule&)>& matches) const
{
    std::vector<std::string> addresses;
    for (const WindowRule& rule : _rules->WindowsRules())
    {
        if (matches(rule))
            addresses.push_back(rule.WindowName());
    }
    return addresses;
}
}
