/*
 * Checks that the player's on/off settings survive a restart, report real changes and fall back to
 * defaults when the stored text can't be read. Each call to Start stands for a new run of the
 * game: it builds new services over the same device preferences, so whatever carries over must
 * have been stored.
 */
#include "data/settings/LocalSettingsInstaller.h"
#include "data/settings/LocalToggleSettingsProvider.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
namespace
{
using enum LocalSettingType;

class LocalToggleSettings : public EngineTest
{
protected:
    // Replacing the container destroys the previous one and the services it owns. A provider
    // obtained from an earlier Start must not be used after the next.
    ILocalToggleSettingsProvider& Start()
    {
        _services = std::make_unique<Container>();
        InstallEngine(*_services, *TheEngine);
        LocalSettingsInstaller::InstallBindings(*_services);
        return _services->Resolve<ILocalToggleSettingsProvider>();
    }

    std::string Stored() { return Device.Preferences().GetString("PlayerLocalToggleSettings"); }
    void Store(std::string text) { Device.Preferences().SetString("PlayerLocalToggleSettings", std::move(text)); }

private:
    std::unique_ptr<Container> _services;
};

TEST_F(LocalToggleSettings, StoresEachSwitchFromItsFirstUseAndReadsItInTheNextRun)
{
    ILocalToggleSettingsProvider& settings = Start();
    EXPECT_EQ(Stored(), R"({"_settingsByType":{}})");

    settings.ChangeSetting(Haptic, false);
    // Merely reading a setting creates it with its default of true and stores it, as the text
    // below shows.
    EXPECT_TRUE(settings.GetReadOnlySetting(Sound).Value());
    EXPECT_EQ(Stored(), R"({"_settingsByType":{"Haptic":{"Value":false,"HasValue":true},)"
                        R"("Sound":{"Value":true,"HasValue":true}}})");

    ILocalToggleSettingsProvider& nextRun = Start();
    EXPECT_FALSE(nextRun.GetReadOnlySetting(Haptic).Value());
    EXPECT_TRUE(nextRun.GetReadOnlySetting(Sound).Value());
}

TEST_F(LocalToggleSettings, TellsOfRealChangesAndStoresOneWhoseSubscriberFails)
{
    ILocalToggleSettingsProvider& settings = Start();
    std::vector<bool> heard;
    // This subscriber is given the current value at once, which accounts for the first true in the
    // list. Setting true again is no change and is not reported.
    settings.GetReadOnlySetting(Music).Subscribe([&](bool isOn) { heard.push_back(isOn); }).AddTo(Scope);
    settings.GetReadOnlySetting(Music).Changes().Subscribe([] { throw std::runtime_error{"No"}; }).AddTo(Scope);

    settings.ChangeSetting(Music, true);
    // The failing subscriber's exception reaches the caller, but the new value is stored all the
    // same, and the next run reads false.
    EXPECT_THROW(settings.ChangeSetting(Music, false), std::runtime_error);

    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_FALSE(Start().GetReadOnlySetting(Music).Value());
}

TEST_F(LocalToggleSettings, AnUnreadableTextGivesTheDefaults)
{
    // One bad part spoils the whole text. In the last case Sound is a readable false, but the 7
    // given for Music makes Sound return to its default of true.
    for (const char* text : {R"({"_settingsByType":{"Sound":{"Value":fal)", "null", "[]", R"({"_settingsByType":null})",
                             R"({"_settingsByType":{"Sound":null}})", R"({"_settingsByType":{"Sound":{"Value":0}}})",
                             R"({"_settingsByType":{"Sound":{"Value":false},"Music":7}})"})
    {
        Store(text);
        EXPECT_TRUE(Start().GetReadOnlySetting(Sound).Value()) << text;
        EXPECT_EQ(Stored(), R"({"_settingsByType":{"Sound":{"Value":true,"HasValue":true}}})") << text;
    }
}
}
}
