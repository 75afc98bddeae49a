#pragma once

#include "windows/preloading/WindowsRulesStaticData.h"

#include <functional>
#include <string>
#include <vector>

namespace Vasker::Windows
{
/// Each list is in the order of the rules.
class IWindowsAddressesProvider
{
public:
    virtual ~IWindowsAddressesProvider() = default;

    /// Those whose owner is All.
    virtual std::vector<std::string> GetCommonWindowsAddresses() const = 0;

    /// The common ones for All, and never for any other owner.
    virtual std::vector<std::string> GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const = 0;

    /// With the common ones.
    virtual std::vector<std::string> GetWindowsAddressesForGameMode(WindowGameSceneContext context) const = 0;
};

class WindowsAddressesProvider final : public IWindowsAddressesProvider
{
public:
    explicit WindowsAddressesProvider(Ref<WindowsRulesStaticData> rules) : _rules{std::move(rules)} {}

    std::vector<std::string> GetCommonWindowsAddresses() const override;
    std::vector<std::string> GetWindowsAddressesFor(WindowSceneOwner windowSceneOwner) const override;
    std::vector<std::string> GetWindowsAddressesForGameMode(WindowGameSceneContext context) const override;

private:
    std::vector<std::string> AddressesWhere(const std::function<bool(const WindowRule&)>& matches) const;

    Ref<WindowsRulesStaticData> _rules;
};
}
