/*
 * Covers the small scripts placed around the world: movers, triggers, pinch gestures, effects,
 * saved flags and the screenshot key. Most tests step the game by fixed frame lengths, so
 * positions and angles can be worked out by hand. Trigger and button methods are called directly,
 * without physics or a pointer, while fingers and keys go through the input queue and take effect
 * on the next step. Scripts that remember something write to a preference store that belongs to
 * the single test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/world/ButtonShop.h"
#include "game/core/world/HideTrigger.h"
#include "game/core/world/HideTriggers.h"
#include "game/core/world/PinchMove2.h"
#include "game/core/world/PinchVerticalTranslation.h"
#include "game/core/world/RespawnController.h"
#include "game/core/world/RotatingScript.h"
#include "game/core/world/SearchCustomObjects.h"
#include "game/core/world/TowerRadar.h"
#include "game/core/world/TriggerEnterEvent.h"
#include "game/core/world/autoTarget.h"
#include "game/core/world/moveLimit.h"
#include "game/core/world/moveRandom.h"
#include "game/core/world/particleCollisionCount.h"
#include "game/core/world/saveHidingScript.h"
#include "game/core/world/sunSlider.h"
#include "game/core/world/takeScreenShot.h"
#include "game/core/world/toggleControlSingle.h"
#include "game/core/world/vypinanicoiinu.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

// Each test gets an empty store, so flags such as "tutorial" or "number" do not leak into the next
// one. The destructor detaches the store before the member dies.
class WorldScriptsTest : public GameTest {
protected:
    WorldScriptsTest() { PlayerPrefs::SetStore(&store); }
    ~WorldScriptsTest() override { PlayerPrefs::SetStore(nullptr); }

    void Queue(const InputEvent& e) { InputSystem::Of(runtime).Queue(e); }
    // Makes a new player object on every call. Two calls therefore give two different colliders,
    // both carrying the player tag.
    Collider* PlayerCollider() {
        GameObject* player = Make("player");
        player->SetTag(game::Tags::Player);
        return player->AddComponent<BoxCollider>();
    }

    PreferenceStore store;
};

TEST_F(WorldScriptsTest, RadarTurnsNinetyThreeDegreesPerSecondBelowAFullTurn) {
    auto* radar = Make("radar")->AddComponent<game::TowerRadar>();
    float expected = 0.0f;
    for (int frame = 0; frame < 80; ++frame) {  // 20 s: more than five turns
        Step(0.25f);
        EXPECT_LT(radar->angle, 360.0f);
        // The rotation trails the angle by one frame: after the first step the transform is still
        // at 0 while angle is already 23.25. That is why expected is advanced between the two
        // checks. The seventeenth rise shows the wrap most easily: 16 frames give 372, stored as
        // 12.
        EXPECT_NEAR(radar->transform()->localEulerAngles().y, expected, 1e-2f);
        expected = std::fmod(expected + 93.0f * 0.25f, 360.0f);
        EXPECT_NEAR(radar->angle, expected, 1e-2f);
    }
}

TEST_F(WorldScriptsTest, SpinnersAndLimits) {
    auto* spinner = Make("spinner")->AddComponent<game::RotatingScript>();
    spinner->yRotation = 1;
    Step(0.25f, 4);  // 5 degrees a frame whatever the frame's length
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 20.0f, 1e-3f);

    auto* limit = Make("limited")->AddComponent<game::moveLimit>();
    // x and z are pulled back to 6 and -6, while y at -3 stays as it is.
    limit->transform()->SetLocalPosition({10, -3, -9});
    Step();
    EXPECT_EQ(limit->transform()->localPosition(), Vector3(6, -3, -6));
}

TEST_F(WorldScriptsTest, AutoTargetLoopsThroughItsTargets) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    b->transform()->SetPosition({2, 0, 0});
    // Starts at the origin, which is also where a stands. At speed 4 a quarter second covers 1
    // unit, so b at x = 2 takes two steps: x is 1 after the first, count moves to 1 with the
    // second, and the third is halfway back.
    auto* mover = Make("mover")->AddComponent<game::autoTarget>();
    mover->speed = 4;
    mover->targets = {a->transform(), b->transform()};
    Step(0.25f);  // starts on a, then heads for b
    EXPECT_NEAR(mover->transform()->position().x, 1.0f, 1e-4f);
    Step(0.25f);
    EXPECT_EQ(mover->count, 1);
    Step(0.25f);  // and back to a
    EXPECT_NEAR(mover->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(WorldScriptsTest, PinchesMeasureHowFarTheFingersCameTogether) {
    auto* pinch = Make("pinch")->AddComponent<game::PinchMove2>();
    pinch->sensitivityZ = 0.5f;
    Queue(InputEvent::FingerDown(0, {100, 100}));
    Queue(InputEvent::FingerDown(1, {300, 100}));
    // Lets both fingers land before one moves, so there is a distance of 200 to compare with.
    // Closing by 50 at a sensitivity of 0.5 moves z by 25.
    Step();
    Queue(InputEvent::FingerMove(0, {150, 100}));  // 200 apart, now 150
    Step();
    EXPECT_NEAR(pinch->transform()->localPosition().z, 25.0f, 1e-3f);
}

TEST_F(WorldScriptsTest, ThreeStillFingersStillRaiseTheObject) {
    // The rise of each frame is held between 1.2 and 8. Two still frames give 2.4, the spreading
    // frame 3.6, and the wide pinch adds the full 8 to reach 11.6.
    auto* lift = Make("lift")->AddComponent<game::PinchVerticalTranslation>();
    for (int f = 0; f < 3; ++f)
        Queue(InputEvent::FingerDown(f, {100.0f * static_cast<float>(f + 1), 100}));
    Step();
    Step();
    EXPECT_NEAR(lift->transform()->position().y, 2.4f, 1e-4f);  // 1.2 a frame at the least
    Queue(InputEvent::FingerMove(2, {1000, 100}));              // spreading: still the least rise
    Step();
    EXPECT_NEAR(lift->transform()->position().y, 3.6f, 1e-4f);
    Queue(InputEvent::FingerMove(2, {120, 100}));  // a pinch of 880: at most 8
    Step();
    EXPECT_NEAR(lift->transform()->position().y, 11.6f, 1e-4f);
}

TEST_F(WorldScriptsTest, EffectShowcaseWrapsBothWays) {
    // Effects, label and toggle are all filled in before the component wakes, so its list of
    // particle systems can match the effects index by index.
    runtime.BeginConstruction();
    auto* control = Make("showcase")->AddComponent<game::toggleControlSingle>();
    for (const char* name : {"Fire", "Smoke", "Sparks"}) {
        GameObject* effect = Make(name);
        effect->AddComponent<ParticleSystem>();
        control->effects.emplace_back(effect);
    }
    control->toggleText = Make("label")->AddComponent<Text>();
    control->toggleButton = Make("toggle")->AddComponent<Toggle>();
    runtime.EndConstruction();
    Step();
    EXPECT_EQ(control->toggleText->text(), "Fire (engine::GameObject)");
    EXPECT_TRUE(control->ps[0]->isPlaying());
    // From index 0 of three effects one step back lands on 2, and one step forward from there
    // returns to 0. The old effect is switched off as the new one comes on.
    control->prev();  // first to last
    EXPECT_EQ(control->count, 2);
    EXPECT_FALSE(control->effects[0]->activeSelf());
    EXPECT_TRUE(control->effects[2]->activeSelf());
    EXPECT_EQ(control->toggleText->text(), "Sparks (engine::GameObject)");
    control->next();  // last to first
    EXPECT_EQ(control->count, 0);
    EXPECT_TRUE(control->effects[0]->activeSelf());
    control->toggleButton->SetIsOn(false);
    // Called by hand, because this test wires nothing to the toggle's change event.
    control->onOff();
    EXPECT_FALSE(control->effects[0]->activeSelf());
}

TEST_F(WorldScriptsTest, FoundObjectStaysForTheSceneAndIsGoneAtTheNextLoad) {
    auto* found = Make("secret")->AddComponent<game::saveHidingScript>();
    found->Nazev = "secret1";
    // Being found only writes 1 under the name in Nazev; the object itself stays active for now.
    // An object that wakes later with the same name reads the flag and is inactive at once,
    // without a step.
    found->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(PlayerPrefs::GetInt("secret1"), 1);
    Step();
    EXPECT_TRUE(found->gameObject()->activeSelf());
    runtime.BeginConstruction();  // the next load: the field is set before the object wakes
    GameObject* again = Make("secret");
    again->AddComponent<game::saveHidingScript>()->Nazev = "secret1";
    runtime.EndConstruction();
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(WorldScriptsTest, HideTriggersSwitchObjectsOnTheFirstStay) {
    GameObject* shown = Make("shown");
    GameObject* hidden = Make("hidden");
    auto* trigger = Make("trigger")->AddComponent<game::HideTriggers>();
    // The two lists pair up by index: shown is to be switched on, hidden off.
    trigger->objekty = {shown, hidden};
    trigger->volba = {true, false};
    // With this flag on, the objects meant to be shown are off while the player is away, so they
    // go off at the first step and again on exit. Enter is cleared on exit, which lets the next
    // stay switch them once more.
    trigger->optimalization = true;
    Step();
    EXPECT_FALSE(shown->activeSelf());
    Collider* player = PlayerCollider();
    trigger->OnTriggerStay(player);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    trigger->OnTriggerExit(player);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(trigger->Enter);
    // With the flag off the switch is final: the trigger applies the list and deactivates its own
    // object.
    trigger->optimalization = false;
    trigger->OnTriggerStay(player);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(WorldScriptsTest, DistantChildIsHiddenEveryTwoSeconds) {
    GameObject* player = PlayerCollider()->gameObject();
    auto* hider = Make("statue")->AddComponent<game::vypinanicoiinu>();
    hider->child = Make("detail");
    // 60 units is too far and 10 is near enough. The distance is looked at on the first step and
    // then only every two seconds, so moving closer shows nothing at 1.75 s and brings the child
    // back by 2.25 s.
    player->transform()->SetPosition({60, 0, 0});
    Step(0.25f);
    EXPECT_FALSE(hider->child->activeSelf());
    player->transform()->SetPosition({10, 0, 0});
    StepTo(1.75f);
    EXPECT_FALSE(hider->child->activeSelf());
    StepTo(2.25f);
    EXPECT_TRUE(hider->child->activeSelf());
}

TEST_F(WorldScriptsTest, ScreenshotsAreNumberedAcrossRuns) {
    // A folder of this process's own: other test runs on the machine may run this test at the same time.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("world-scripts-screenshots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The screenshot name has no folder, so the file lands in the working directory. The old
    // directory is put back before the temporary one is removed.
    std::filesystem::current_path(dir);
    Make("Main Camera")->AddComponent<Camera>()->gameObject()->SetTag("MainCamera");
    auto* shooter = Make("shooter")->AddComponent<game::takeScreenShot>();
    PlayerPrefs::SetInt("number", 4);  // four taken in earlier runs
    for (int i = 0; i < 2; ++i) {
        // Press and release need a step each, otherwise the second round would not count as a new
        // press.
        Queue(InputEvent::KeyDown(KeyCode::G));
        Step();
        Queue(InputEvent::KeyUp(KeyCode::G));
        Step();
    }
    std::filesystem::current_path(cwd);
    // The stored number belongs to the next picture. Starting at 4, the two shots are written as 4
    // and 5, and FileName already gives 6.
    EXPECT_EQ(PlayerPrefs::GetInt("number"), 6);
    EXPECT_EQ(shooter->FileName(), "city_ScreenShot-1280X720-6.png");
    // On failure the first logged error is printed, since the reason a file was not written would
    // show there.
    EXPECT_TRUE(std::filesystem::exists(dir / "city_ScreenShot-1280X720-4.png"))
        << (log.Messages(LogType::Error).empty() ? "" : log.Messages(LogType::Error)[0]);
    EXPECT_TRUE(std::filesystem::exists(dir / "city_ScreenShot-1280X720-5.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(WorldScriptsTest, SunSliderDimsTowardBothEndsAndTurnsTheSun) {
    GameObject* sun = Make("sun");
    auto* light = sun->AddComponent<Light>();
    auto* control = sun->AddComponent<game::sunSlider>();
    control->mainSlider = Make("slider")->AddComponent<Slider>();
    // Intensity rises evenly to 1 at the middle of the slider and falls again, with 0.001 instead
    // of zero at the start. Pitch is the value times 360 minus 90, so 0.75 gives 180.
    const struct {
        float value, intensity, pitch;
    } cases[] = {{0.0f, 0.001f, -90.0f}, {0.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 90.0f}, {0.75f, 0.5f, 180.0f}};
    for (const auto& c : cases) {
        control->mainSlider->SetValue(c.value);
        control->sun();
        EXPECT_NEAR(light->intensity(), c.intensity, 1e-4f) << c.value;
        // Compares the angle between the two rotations, because different Euler angles can
        // describe the same one, above all at a pitch of 180.
        EXPECT_LT(Quaternion::Angle(sun->transform()->rotation(), Quaternion::Euler(c.pitch, -29, 0)), 0.05f)
            << c.value;
    }
}

TEST_F(WorldScriptsTest, HintsGoAwayOnThePlayerOrAfterTheTutorial) {
    auto* hint = Make("hint")->AddComponent<game::HideTrigger>();
    Step();
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    hint->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    // Set before the second hint exists. That hint goes away on its own in the first step, with no
    // player near it.
    PlayerPrefs::SetInt("tutorial", 1);
    auto* later = Make("later hint")->AddComponent<game::HideTrigger>();
    Step();
    EXPECT_FALSE(later->gameObject()->activeSelf());
}

TEST_F(WorldScriptsTest, ShopPopupOpensOnceAndCloses) {
    auto* shop = Make("shop button")->AddComponent<game::ButtonShop>();
    shop->_popupShop = Make("popup");
    shop->_popupShop->SetActive(false);
    shop->ClickMe();
    EXPECT_TRUE(shop->_popupShop->activeSelf());
    shop->ClickBack();
    EXPECT_FALSE(shop->_popupShop->activeSelf());
}

TEST_F(WorldScriptsTest, SearchKeepsAnEmptyEntryForAMissingName) {
    GameObject* door = Make("Door");
    auto* search = Make("search")->AddComponent<game::SearchCustomObjects>();
    // Filled before the step in which the search runs. The name that is not found keeps an empty
    // place, so results and names stay aligned by index.
    search->Find = {"Door", "Window"};
    Step();
    ASSERT_EQ(search->FindObjects.size(), 2u);
    EXPECT_EQ(search->FindObjects[0].get(), door);
    EXPECT_FALSE(search->FindObjects[1]);
}

TEST_F(WorldScriptsTest, RespawnDropsWithinTheRectangleAndHeights) {
    // The place is random, so twenty objects are tried; each has to land inside the bounds after
    // one step.
    for (int i = 0; i < 20; ++i) {
        auto* drop = Make("drop")->AddComponent<game::RespawnController>();
        Step();
        const Vector3 p = drop->transform()->position();
        EXPECT_TRUE(p.x >= -5 && p.x <= 5 && p.z >= -5 && p.z <= 5 && p.y >= 20 && p.y <= 40)
            << p.x << p.y << p.z;
    }
}

TEST_F(WorldScriptsTest, RandomMoverChangesVelocityWithinSpeedAndStopsWhenDisabled) {
    GameObject* box = Make("box");
    auto* body = box->AddComponent<Rigidbody>();
    // Without gravity, whatever velocity the body has comes from the mover.
    body->SetUseGravity(false);
    auto* mover = box->AddComponent<game::moveRandom>();
    mover->speed = 2;
    Step(0.25f, 3);  // the third frame is past two frame lengths
    const Vector3 v = body->velocity();
    EXPECT_GT(v.magnitude(), 0.0f);
    // The limit holds for each axis, not for the length: at speed 2 the vector can be up to about
    // 3.46 long.
    EXPECT_TRUE(std::abs(v.x) <= 2 && std::abs(v.y) <= 2 && std::abs(v.z) <= 2);
    // Disabling stops the body at once, with no step in between.
    mover->SetEnabled(false);
    EXPECT_EQ(body->velocity(), Vector3::zero);
}

TEST_F(WorldScriptsTest, AParticleHitCounterAddsUpTheHitsOnItsTarget) {
    GameObject* target = Make("target");
    target->transform()->SetPosition({0, 0, 3});
    // The box is 1 deep around z = 3, so its near face is at 2.5 and a particle at speed 10 needs
    // about a quarter second to reach it. The last few of the 40 are still in flight at the end,
    // which is why the lower bound is 30.
    target->AddComponent<BoxCollider>()->SetSize({6, 6, 1});
    GameObject* effect = Make("effect");
    // Inactive while it is being set up, so no particle leaves with default settings.
    effect->SetActive(false);
    auto* ps = effect->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 10.0f;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission().rateOverTime = 20.0f;
    ps->shape().enabled = false;
    ps->collision().enabled = true;
    ps->collision().lifetimeLoss = 1.0f;  // a particle ends where it hits
    effect->SetActive(true);
    auto* counter = Make("counter")->AddComponent<game::particleCollisionCount>();
    counter->ps = ps;
    counter->target = target;
    counter->display = Make("display")->AddComponent<Text>();
    Step(0.05f, 40);  // 2 s: about 40 particles, each hitting once
    EXPECT_GT(counter->hit, 30);
    EXPECT_LE(counter->hit, 40);
    EXPECT_EQ(counter->display->text(), std::to_string(counter->hit) + " HITS!");
}

TEST_F(WorldScriptsTest, ATriggerCallsItsWiredMethodOnceForTheTaggedCollider) {
    auto* trigger = Make("trigger")->AddComponent<game::TriggerEnterEvent>();
    int calls = 0;
    trigger->onEnter.AddListener([&] { ++calls; });
    // An untagged collider is ignored and does not use up the single call.
    trigger->OnTriggerEnter(Make("other")->AddComponent<BoxCollider>());
    EXPECT_EQ(calls, 0);
    trigger->OnTriggerEnter(PlayerCollider());
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(calls, 1);
    // Turning this off lets the trigger call again even though it has already fired.
    trigger->once = false;
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(calls, 2);
    // The component has to respect being disabled by itself, as the method is called directly
    // here.
    trigger->SetEnabled(false);
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(calls, 2);
}

}  // namespace coretest
