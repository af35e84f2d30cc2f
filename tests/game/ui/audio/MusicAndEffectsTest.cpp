// The background music's track order (the twelfth first, a random one past the end, none started while
// paused, one player per run), the click of a button, heard also when the click hides it, the popup that
// lifts a pause for its time, and the tank hint's two showings.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/panels/Pauser.h"
#include "game/ui/audio/AudioButton.h"
#include "game/ui/audio/MusicPlayer.h"
#include "game/ui/hud/FindTank.h"
#include "game/ui/hud/TimeHide.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

class MusicAndEffectsTest : public coretest::GameTest {
protected:
    game::MusicPlayer* Music(int tracks) {
        GameObject* o = Make("Music");
        o->SetActive(false);
        o->AddComponent<AudioSource>();
        auto* music = o->AddComponent<game::MusicPlayer>();
        for (int i = 0; i < tracks; ++i)
            music->Clips.push_back(std::make_shared<AudioClip>("Track " + std::to_string(i), 1.0f));
        o->SetActive(true);
        Step();
        return music;
    }
    // Steps until the player starts a track again (the same one may be drawn), at most `seconds`; its
    // index, or -1.
    int NextTrack(game::MusicPlayer* music, float seconds = 3.0f) {
        AudioSource* source = music->source();
        float last = source->time();
        bool wasPlaying = source->isPlaying();
        for (float t = 0; t < seconds; t += 0.1f) {
            Step(0.1f);
            const float now = source->time();
            if (source->isPlaying() && (!wasPlaying || now < last))
                return music->num();
            last = now;
            wasPlaying = source->isPlaying();
        }
        return -1;
    }
};

TEST_F(MusicAndEffectsTest, TheTwelfthTrackComesFirstThenARandomOneThenTheListInOrder) {
    game::MusicPlayer* music = Music(12);
    EXPECT_EQ(music->num(), 11);
    EXPECT_EQ(music->source()->clip(), music->Clips[11]);
    EXPECT_TRUE(music->source()->isPlaying());
    EXPECT_FALSE(music->source()->loop());
    const int drawn = NextTrack(music);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 12);
    int expected = drawn;
    for (int i = 0; i < 14; ++i) {
        const int next = NextTrack(music);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 12) << "the index stays within the list";
        if (expected + 1 < 12) {
            EXPECT_EQ(next, expected + 1);
        }
        expected = next;
    }
}

TEST_F(MusicAndEffectsTest, AShortListStartsWithItsLastTrackAndAPauseHoldsTheNext) {
    game::MusicPlayer* music = Music(3);
    EXPECT_EQ(music->num(), 2);
    Time::SetTimeScale(game::Pauser::PAUSE_TIME_SCALE);
    EXPECT_EQ(NextTrack(music, 3.0f), -1) << "the track ended in real time, the wait is in game time";
    Time::SetTimeScale(1.0f);
    const int next = NextTrack(music, 1.0f);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 3);
}

TEST_F(MusicAndEffectsTest, OnePlayerPerRun) {
    game::MusicPlayer* first = Music(12);
    Music(12);
    Step();
    EXPECT_EQ(game::MusicPlayer::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<game::MusicPlayer>().size(), 1u);
}

// A button that stays shown plays its own source; one whose click hides it (its panel's first call) has a
// silent source by then, and the click plays from a short-lived source of its own, heard alike.
TEST_F(MusicAndEffectsTest, AButtonsClickSoundsAlsoWhenTheClickHidesIt) {
    const auto clickable = [&](const std::string& name, bool hides) {
        GameObject* o = Make(name);
        auto* source = o->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(std::make_shared<AudioClip>("Click", 0.5f));
        source->SetVolume(0.8f);
        auto* button = o->AddComponent<Button>();
        if (hides) {
            PersistentCall hide;
            hide.target = o;
            hide.component = "GameObject";
            hide.method = "SetActive";
            hide.argument = MessageArg(false);
            button->onClick.persistentCalls.push_back(hide);
        }
        o->AddComponent<game::AudioButton>();
        return button;
    };
    Button* stays = clickable("Stays", false);
    Button* hides = clickable("Hides", true);
    Step();

    stays->onClick.Invoke();
    EXPECT_TRUE(stays->GetComponent<AudioSource>()->isPlaying());
    hides->onClick.Invoke();
    EXPECT_FALSE(hides->gameObject()->activeSelf());
    std::vector<AudioSource*> oneShots;
    for (AudioSource* source : FindObjectsOfType<AudioSource>())
        if (source->gameObject()->name() == "One shot audio")
            oneShots.push_back(source);
    ASSERT_EQ(oneShots.size(), 1u);
    EXPECT_TRUE(oneShots[0]->isPlaying());
    EXPECT_EQ(oneShots[0]->clip()->name(), "Click");
    EXPECT_FLOAT_EQ(oneShots[0]->volume(), 0.8f);
    EXPECT_FLOAT_EQ(oneShots[0]->spatialBlend(), 0.0f) << "heard as the button's own, not from its place";
}

TEST_F(MusicAndEffectsTest, APopupOverThePauseLetsTheGameRunForItsTimeThenPausesAgain) {
    Time::SetTimeScale(game::Pauser::PAUSE_TIME_SCALE);
    GameObject* popup = Make("Popup");
    popup->SetActive(false);
    popup->AddComponent<game::TimeHide>();
    popup->SetActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Step(0.25f, 10);
    EXPECT_TRUE(popup->activeSelf());
    Step(0.25f, 3);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), game::Pauser::PAUSE_TIME_SCALE);
}

// Shown on the first two runs only, for good.
TEST_F(MusicAndEffectsTest, TheTankHintShowsOnTheFirstTwoRunsOnly) {
    PlayerPrefs::DeleteAll();
    for (int run = 0; run < 4; ++run) {
        GameObject* hint = Make("Hint");
        hint->AddComponent<game::FindTank>();
        EXPECT_EQ(hint->activeSelf(), run < 2) << run;
        Step(0.25f, 25);
        EXPECT_FALSE(hint->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("FindTank", 0), std::min(run + 1, 2));
        Object::DestroyImmediate(hint);
    }
}

}  // namespace uitest
