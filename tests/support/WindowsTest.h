/*
 * Prepares a small UI project on disk, packs it, and runs the window services in a container
 * composed over the engine's scenes. The constructor writes the default resources, a test adds its
 * templates, and Start packs them all and opens a scene. The helpers resolve services from the
 * active scene's container, so they work only after Start.
 */
#pragma once

#include "assets/content/ContentDownloaderInstaller.h"
#include "assets/provider/AssetsManagementInstaller.h"
#include "assets/provider/IAssetsProvider.h"
#include "core/logging/LoggerInstaller.h"
#include "core/messages/MessageBroker.h"
#include "core/messages/MessageInstaller.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/SceneContainers.h"
#include "support/ContentTest.h"
#include "support/Eventually.h"
#include "support/Hand.h"
#include "windows/root/TouchLocker.h"
#include "windows/root/UIRootFactory.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
/// The window services in a project container. Write the windows' templates, then Start. Link `packer`.
class WindowsTest : public ContentTest
{
protected:
    WindowsTest()
    {
        Write("resources/ProjectContext.xml",
              R"(<Node><WindowsServiceInstaller windowsRulesStaticData="Rules"/></Node>)");
        Write("resources/Rules.xml", "<WindowsRulesStaticData/>");
        Write("resources/UIManagement/UIRoot.xml", R"(<Node><Canvas/><GraphicRaycaster/><UIRoot Canvas="."/></Node>)");
        Write("resources/UIManagement/TouchLocker.xml",
              R"(<Node><Canvas sortingOrder="9"/><GraphicRaycaster/><Node inset="0"><Image/></Node></Node>)");
    }

    /// `installScene` fills the container of each scene that is opened under the name "Test".
    void Start(Installer installScene = [](Container&) {})
    {
        // Comes first because the pack holds only what has been written by now, and the lines
        // below use the engine that it leaves running.
        PackAndRestart();
        const auto installProject = [this](Container& project) {
            InstallEngine(project, *TheEngine);
            ContentDownloaderInstaller::InstallBindings(project);
            AssetsManagementInstaller::InstallBindings(project, {});
            LoggerInstaller::InstallBindings(project);
            MessageInstaller::InstallBindings(project);
        };
        Compose(TheEngine->Scenes(),
                {&Assets().RequiredPrefab("ProjectContext"), installProject, {{"Test", installScene}}});
        // The helpers look services up through the active scene, so one must be open before a test
        // calls them.
        OpenScene("<Scene/>");
    }

    template <class T>
    T& Service() const
    {
        return SceneContainers::Of(ActiveScene()).Resolve<T>();
    }

    IWindowsService& Windows() const { return Service<IWindowsService>(); }
    bool IsTouchLocked() const { return Service<ITouchLocker>().IsLocked(); }
    // Takes the first child of the UI root without a check, so the root must have one.
    Node& WindowsRoot() const { return *Service<IUIRootFactory>().UIRoot()->Children().front(); }

    /// The windows and darkenings, from the bottom up.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const auto& child : WindowsRoot().Children())
            names.push_back(child->Name());
        return names;
    }

    void Tap(std::string_view pathInTopmostWindow)
    {
        // The path starts at the topmost window's own node. The window isn't checked for null, so
        // one has to be open.
        Hand{Device}.Tap(Hand::At(Windows().TopmostWindow()->HostObject().Find(pathInTopmostWindow)));
    }

    void PressBack()
    {
        Device.Input().Back();
        RunFrames();
    }

    void RunUntil(const std::function<bool()>& isMet)
    {
        // After each miss the comma expression runs frames and yields false, so the condition is
        // asked again; one that is already met runs no frame. A failed ASSERT_TRUE leaves only
        // this method, and the calling test goes on.
        ASSERT_TRUE(Eventually([&] { return isMet() || (RunFrames(), false); }));
    }

    void ExpectIdle() const
    {
        // Asks the service, the lock and the nodes separately, so a window that counts as closed
        // but left its node or the lock behind still fails.
        EXPECT_TRUE(Windows().AllClosedAndNotOpening());
        EXPECT_FALSE(IsTouchLocked());
        EXPECT_THAT(Shown(), testing::IsEmpty());
    }
};
}
