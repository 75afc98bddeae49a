/*
 * Tests a switch on the canvas that shows one local setting and turns it when tapped. The fixture
 * installs the engine and the settings in one container, from which both the view and the tests
 * take their provider. ShowMusicSwitch has to run before ExpectShown or a tap, since Switch is
 * empty until then.
 */
#include "data/settings/LocalSettingsInstaller.h"
#include "data/views/LocalToggleSettingView.h"
#include "engine/di/EngineInstaller.h"
#include "engine/di/SceneContainers.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace Vasker::Data
{
namespace
{
class LocalToggleSettingViewTest : public CanvasTest
{
protected:
    void ShowMusicSwitch()
    {
        // Instantiating through the container gives the view its settings. The markup has no
        // Toggle, yet ExpectShown reads one, so the view brings its own.
        Switch = Project.Instantiate(*Read(R"(
            <Node><Image/><LocalToggleSettingView settingType="Music" onObject="On" offObject="Off"/>
              <Node name="On"/><Node name="Off"/>
            </Node>)"),
                                     *BuildCanvas(""));
    }

    void ExpectShown(bool isOn) const
    {
        EXPECT_EQ(Switch->GetComponent<Toggle>()->IsOn(), isOn);
        EXPECT_EQ(Switch->Find("On")->IsActive(), isOn);
        EXPECT_EQ(Switch->Find("Off")->IsActive(), !isOn);
    }

    bool IsOn(LocalSettingType type) const { return Settings.GetReadOnlySetting(type).Value(); }

    Container& Project = Compose(TheEngine->Scenes(), {.Project = [this](Container& container) {
                                     InstallEngine(container, *TheEngine);
                                     LocalSettingsInstaller::InstallBindings(container);
                                 }});
    ILocalToggleSettingsProvider& Settings = Project.Resolve<ILocalToggleSettingsProvider>();
    Ref<Node> Switch;
};

TEST_F(LocalToggleSettingViewTest, EachTapTurnsItsOwnSwitch)
{
    ShowMusicSwitch();
    ExpectShown(true);

    Finger.Tap(ScreenCentre);
    ExpectShown(false);
    EXPECT_FALSE(IsOn(LocalSettingType::Music));
    // Sound stays on, which shows that a tap reaches only the setting named in the markup.
    EXPECT_TRUE(IsOn(LocalSettingType::Sound));

    Finger.Tap(ScreenCentre);
    ExpectShown(true);
    EXPECT_TRUE(IsOn(LocalSettingType::Music));
}

TEST_F(LocalToggleSettingViewTest, ReadsTheSwitchOnlyWhenItWakes)
{
    Settings.ChangeSetting(LocalSettingType::Music, false);
    ShowMusicSwitch();
    ExpectShown(false);

    Settings.ChangeSetting(LocalSettingType::Music, true);
    // The switch is already awake, so it keeps showing off although the setting is on again.
    ExpectShown(false);
}
}
}
