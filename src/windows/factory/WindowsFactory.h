#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "windows/bases/BaseWindow.h"
#include "windows/factory/Darken.h"

namespace Vasker::Windows
{
class ICurrentSceneContainerProvider;
class IUIRootFactory;
struct WindowAssetsModel;

/// Builds what the windows service shows. A window's address is the name of its class.
class IWindowsFactory
{
public:
    virtual ~IWindowsFactory() = default;

    /// Directly below the newest window.
    virtual Ref<Darken> CreateDarken() = 0;

    /// Injected by the active scene's container, above all the others, and not yet opened.
    virtual Ref<BaseWindow> CreateWindow(const std::string& address, Action onBackClickDefaultAction) = 0;

    /// Does nothing while it exists.
    virtual void CreateWindowsRoot() = 0;

    /// The service that the windows are given. Comes before anything is created.
    virtual void SetWindowsService(IWindowsService& windowsService) = 0;

    /// The window owns its template and the assets of `model`, which may be null. Empty after a cancellation.
    virtual Task<Ref<BaseWindow>> CreateWindowAsync(std::string address, std::shared_ptr<WindowAssetsModel> model,
                                                    CancellationToken token, Action onBackClickDefaultAction) = 0;
};

/// Owns the templates that it had to load at once, and never releases them.
class WindowsFactory final : public IWindowsFactory, private IAssetsHolder
{
public:
    WindowsFactory(IUIRootFactory& uiRootFactory, IMessageBrokerService& messageBrokerService,
                   IAssetsProvider& assetsProvider, ICurrentSceneContainerProvider& currentSceneContainerProvider);

    Ref<Darken> CreateDarken() override;
    Ref<BaseWindow> CreateWindow(const std::string& address, Action onBackClickDefaultAction) override;
    void CreateWindowsRoot() override;
    void SetWindowsService(IWindowsService& windowsService) override { _windowsService = &windowsService; }
    Task<Ref<BaseWindow>> CreateWindowAsync(std::string address, std::shared_ptr<WindowAssetsModel> model,
                                            CancellationToken token, Action onBackClickDefaultAction) override;

private:
    BaseWindow& TemplateOf(const std::string& address);

    IWindowsService* _windowsService = nullptr;
    IUIRootFactory& _uiRootFactory;
    IMessageBrokerService& _messageBrokerService;
    IAssetsProvider& _assetsProvider;
    ICurrentSceneContainerProvider& _currentSceneContainerProvider;
    OpenCloseAnimationsFactory _animationsFactory;
    Ref<Node> _windowsRoot;
};
}
