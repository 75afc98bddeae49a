/*
 * Splits the waiting screen between a factory, which makes it from a prefab, and a service, which
 * holds the current one. The service judges by its reference alone whether a screen is open, so
 * one that closes by its timeout or button need not report back.
 */
#pragma once

#include "windows/root/UIRootFactory.h"
#include "windows/waiting/WaitingScreen.h"

namespace Vasker::Windows
{
class IWaitingScreenFactory
{
public:
    virtual ~IWaitingScreenFactory() = default;

    virtual Ref<WaitingScreen> CreateWaitingScreen(Node& root) = 0;
};

class WaitingScreenFactory final : public IWaitingScreenFactory
{
public:
    static constexpr std::string_view PrefabPath = "UIManagement/WaitingScreen";

    explicit WaitingScreenFactory(Catalogue& catalogue) : _catalogue{catalogue} {}

    // The component is looked up on the instance's root node, so the prefab has to carry it there.
    Ref<WaitingScreen> CreateWaitingScreen(Node& root) override;

private:
    Catalogue& _catalogue;
};

/// Shows at most one waiting screen, above the windows.
class IWaitingScreenService
{
public:
    virtual ~IWaitingScreenService() = default;

    /// Until the end of the frame in which the screen is closed.
    virtual bool IsOpen() const = 0;

    /// Ignored while one is open.
    virtual void Open(const WaitingScreenConfiguration& configuration) = 0;
    // Does nothing if no screen is open.
    virtual void Close() = 0;
};

class WaitingScreenService final : public IWaitingScreenService
{
public:
    // Both arguments are kept by reference and have to outlive the service.
    WaitingScreenService(IUIRootFactory& uiRootFactory, Catalogue& catalogue)
        : _uiRootFactory{uiRootFactory}, _factory{catalogue}
    {
    }

    // The reference tests false once the screen is destroyed, so nothing has to reset it.
    bool IsOpen() const override { return static_cast<bool>(_currentScreen); }
    void Open(const WaitingScreenConfiguration& configuration) override;
    void Close() override;

private:
    IUIRootFactory& _uiRootFactory;
    WaitingScreenFactory _factory;
    Ref<WaitingScreen> _currentScreen;
};
}
