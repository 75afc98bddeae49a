/*
 * Listens to the simulated speaker while the game is played and checks which clip each event
 * starts, which tune each scene has and what the switches do to them. Heard gives the clips
 * started since it was last called, so each call also sets the mark for the next. Audible shows
 * what can be heard at this moment, with its volume and how long it has been playing.
 */
#include "data/settings/LocalToggleSettingsProvider.h"
#include "engine/render/Renderer.h"
#include "episode/items/DecorViewInteractable.h"
#include "episode/ports/Launchers.h"
#include "episode/start/EpisodeView.h"
#include "shell/GameTest.h"
#include "shell/audio/AudioClipsProvider.h"

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using namespace testing;

class SoundTest : public GameTest
{
protected:
    /// What has started to play since the last call.
    std::vector<std::string> Heard()
    {
        const std::vector<std::string>& all = Device().Speaker().Started();
        // Moves the mark to the end and uses the old one as the start. With the mark at 2 and 5
        // clips started, it returns the last 3 and leaves the mark at 5.
        return {all.begin() + std::exchange(_heard, std::ssize(all)), all.end()};
    }

    void Switch(LocalSettingType type, bool isOn) { Service<ILocalToggleSettingsProvider>().ChangeSetting(type, isOn); }

    // One element is expected, so the tune must be the sole thing audible, and it must have begun
    // less than 2.5 s ago.
    static auto IsMusic(const char* name, float volume)
    {
        return ElementsAre(FieldsAre(name, FloatEq(volume), Lt(2.5s)));
    }

private:
    std::ptrdiff_t _heard = 0;
};

TEST_F(SoundTest, EachEventHasItsSoundAndEachSceneItsTune)
{
    StartWithDialogue();
    Listener().WaitForPhrase(0);
    // The tune is turned down to 0.33 while the dialogue is up; in an episode it plays at 1.
    EXPECT_THAT(Device().Speaker().Audible(), IsMusic("bg_lobby", 0.33f));
    Listener().Close();
    EXPECT_THAT(Heard(), ElementsAre("bg_lobby", "tap"));
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("tap", "bg_music_market"));

    // Walks right in steps of 10 until the topmost node is the episode's own background, so that
    // the tap hits no item and counts as wrong.
    Vector2 nothing{10, 500};
    while (!Me().Game().Rendering().TopNodeAt(nothing)->GetComponent<EpisodeView>())
        nothing.x += 10;
    Me().Tap(nothing);
    const Ref<DecorViewInteractableWithSound> animal = Me().Find<DecorViewInteractableWithSound>();
    Searcher().Tap(*animal);
    Searcher().FindOne();
    EXPECT_THAT(Heard(), ElementsAre("wrong_tap", animal->ID(), "right_tap"));

    Searcher().FindAll();
    EXPECT_THAT(Heard(), Contains("eventwin").Times(1));

    // The next episode begins the same tune again.
    Service<IEpisodeLauncher>().LaunchSeasonInSameScene(GameModeType::Classic, "market");
    // Less than 0.1 s of playing time proves that the tune began again, for its name alone would
    // be the same.
    WaitForArrival();
    EXPECT_THAT(Device().Speaker().Audible(), Contains(FieldsAre("bg_music_market", FloatEq(1), Lt(0.1s))));
}

TEST_F(SoundTest, TheSwitchesSilenceAndMusicComesBackWithTheLastTuneAskedFor)
{
    Start();
    Switch(LocalSettingType::Music, false);
    Switch(LocalSettingType::Sound, false);
    EXPECT_THAT(Device().Speaker().Audible(), IsEmpty());
    // Called to move the mark, so what played before the switches is left out below.
    Heard();

    Play(1);
    Searcher().FindOne();
    EXPECT_THAT(Heard(), IsEmpty());

    Switch(LocalSettingType::Music, true);
    // The lobby's tune was playing when the music was switched off. The episode asked for its own
    // in the meantime, and that is the one that comes back.
    EXPECT_THAT(Device().Speaker().Audible(), IsMusic("bg_music_market", 1));
}

TEST_F(SoundTest, EveryAnimalHasItsVoice)
{
    Start();
    for (int episode = 1; episode <= 3; ++episode)
    {
        Play(episode);
        // An animal's ID is also the name of its clip, so an animal added without a recording
        // fails here by name.
        for (const auto& animal : Me().FindAll<DecorViewInteractableWithSound>())
            EXPECT_TRUE(Service<IAudioClipsProvider>().TryGetClipByName(animal->ID())) << animal->ID();
        Leave();
    }
}
}
}
