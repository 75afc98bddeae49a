/*
 * Creates windows and the panels that dim what is under them, all on one full-screen root.
 * CreateWindowsRoot has to run before the methods that create either. CreateWindow instantiates a
 * template through the current scene's container and then constructs the window. The awaited path
 * loads the assets first, goes through the same CreateWindow, and hands the window the object that
 * releases them.
 */
#include "windows/factory/WindowsFactory.h"

#include "assets/provider/AssetsProviderExtensions.h"
#include "core/errors/Errors.h"
#include "windows/factory/SceneObjectExtensions.h"
#include "windows/factory/WindowAssets.h"
#include "windows/root/CurrentSceneContainerProvider.h"
#include "windows/root/UIRootFactory.h"
#include "windows/stack/IWindowsService.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
WindowsFactory::WindowsFactory(IUIRootFactory& uiRootFactory, IMessageBrokerService& messageBrokerService,
                               IAssetsProvider& assetsProvider,
                               ICurrentSceneContainerProvider& currentSceneContainerProvider)
    : _uiRootFactory{uiRootFactory}, _messageBrokerService{messageBrokerService}, _assetsProvider{assetsProvider},
      _currentSceneContainerProvider{currentSceneContainerProvider}
{
}

Ref<Darken> WindowsFactory::CreateDarken()
{
    const Ref<Node> panel = _windowsRoot->CreateChild("Darken");
    // A new child stands last, so one step back puts the panel just beneath the topmost window: at
    // index 3 it moves to 2, and the window there moves up to 3. The window therefore has to be
    // created before its panel.
    panel->SetSiblingIndex(panel->SiblingIndex() - 1);
    ToFullScreenRect(*panel);
    return panel->AddComponent<Darken>();
}

Ref<BaseWindow> WindowsFactory::CreateWindow(const std::string& address, Action onBackClickDefaultAction)
{
    Container& container = _currentSceneContainerProvider.CurrentSceneContainer();
    const Ref<BaseWindow> window = container.Instantiate(TemplateOf(address), *_windowsRoot);
    try
    {
        window->Construct(*_windowsService, _animationsFactory, _messageBrokerService,
                          std::move(onBackClickDefaultAction));
    }
    catch (...)
    {
        // The node is already in the scene, so it is taken down at once and the caller gets the
        // exception with no half-built window left behind.
        window->HostObject().DestroyImmediate();
        throw;
    }
    return window;
}

void WindowsFactory::CreateWindowsRoot()
{
    // Makes repeated calls harmless: the service's Cleanup runs only when a new root is about to
    // be made.
    if (_windowsRoot)
        return;

    _uiRootFactory.CreateUIRoot();
    _windowsService->Cleanup();
    _windowsRoot = _uiRootFactory.UIRoot()->CreateChild("WindowsFactory");
    ToFullScreenRect(*_windowsRoot);
    // Keeps the windows beneath the other children of the UI root.
    _windowsRoot->SetAsFirstSibling();
}

Task<Ref<BaseWindow>> WindowsFactory::CreateWindowAsync(std::string address, std::shared_ptr<WindowAssetsModel> model,
                                                        CancellationToken token, Action onBackClickDefaultAction)
{
    if (!model)
        model = std::make_shared<WindowAssetsModel>(address);
    // The template is loaded with the rest, so that TemplateOf finds it there and it is held by
    // this window's lifetime.
    model->Keys.push_back(ContentKeys{{address}});

    // Unless the window takes it over, its end releases the assets.
    auto lifetime = std::make_unique<WindowAssetsLifetime>(_assetsProvider, address, std::move(model));
    co_await lifetime->LoadAssets(token);
    // LoadAssets can return normally after a cancellation, so the token is checked before anything
    // is created. Null tells the caller that there is no window.
    if (token.IsCancellationRequested())
        co_return nullptr;

    const Ref<BaseWindow> window = CreateWindow(address, std::move(onBackClickDefaultAction));
    // Handed over only once the window exists; if CreateWindow throws, the lifetime is still owned
    // here and ends with this call.
    window->SetupAssetDisposable(std::move(lifetime));
    co_return window;
}

BaseWindow& WindowsFactory::TemplateOf(const std::string& address)
{
    // A template that is not there yet is loaded on the spot with the factory as its holder, so
    // its hold does not end with the window.
    if (!_assetsProvider.HasAsset<Template>(address))
        _assetsProvider.LoadAsset(*this, LoadRequest::CreateSinge(address, AssetType::SceneObject));

    const Ref<BaseWindow> window = GetPrefab<BaseWindow>(_assetsProvider, address);
    if (!window)
        throw KeyNotFound{fmt::format("There is no template '{}' with a window on its root.", address)};
    return *window;
}
}
