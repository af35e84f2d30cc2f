/*
 * Checks the arrows that point a player to whoever hit them, driven from Health::ApplyDamage to
 * what each arrow shows. A hit with an aggressor makes the HitIndicatorScreen give that aggressor
 * an arrow; the arrow turns to it, fades in, fades out and is then free again. The tests read this
 * cycle from the arrow's target, opacity and ready state, which persist from one hit to the next,
 * so the order of hits and frames matters. Hits on a mech count between the driver's enter and
 * leave events, which a scripted driver raises on request.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/health/Health.h"
#include "game/ui/hud/HitIndicator.h"
#include "game/ui/hud/HitIndicatorScreen.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

// A mech driver that enters and leaves on request, as the real driver's phases would.
class ScriptedMechDriver : public game::MechDriver {
public:
    // The vehicle is stored before the event is raised, so a listener that asks the driver for its
    // mech during the event finds it.
    void Enter(game::VehicleComponents* mech) {
        vehicleComponents = mech;
        AfterRun.Raise();
    }
    // Raises the event and leaves vehicleComponents pointing to the mech, so it is the event that
    // tells listeners the ride is over.
    void Leave() { AfterStop.Raise(); }
};

// The player at the origin with a camera looking along +z, and a screen of two arrows.
class HitIndicatorTest : public coretest::GameTest {
protected:
    HitIndicatorTest() {
        // The camera's tag is added to the runtime's settings before the camera object takes it
        // below.
        runtime.settings().AddTag(game::Tags::MainCamera);
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        health = player->AddComponent<game::Health>();
        mechDriver = player->AddComponent<ScriptedMechDriver>();
        GameObject* cameraObject = Make("Camera");
        cameraObject->SetTag(game::Tags::MainCamera);
        cameraObject->AddComponent<Camera>();

        runtime.BeginConstruction();
        GameObject* screenObject = Make("HitIndicator");
        // The images start opaque, yet the fade test reads an opacity of 0 right after a hit, so
        // the indicator has to clear the alpha itself. The screen is added after its arrows and is
        // not handed them, so it collects them from its children.
        for (int i = 0; i < 2; ++i) {
            GameObject* arrowObject = Make("Arrow" + std::to_string(i), screenObject);
            arrowObject->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
            arrows[i] = arrowObject->AddComponent<game::HitIndicator>();
        }
        screen = screenObject->AddComponent<game::HitIndicatorScreen>();
        runtime.EndConstruction();
        Step();
    }

    GameObject* Aggressor(const Vector3& position) {
        GameObject* aggressor = Make("Aggressor");
        aggressor->transform()->SetPosition(position);
        return aggressor;
    }
    // The arrow's turn about the screen axis, -180..180.
    static float Turn(game::HitIndicator* arrow) {
        // Euler angles are taken as 0 to 360, so a turn to the right read as 270 becomes -90,
        // while exactly 180 stays 180.
        float z = arrow->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    GameObject* player;
    game::Health* health;
    ScriptedMechDriver* mechDriver;
    game::HitIndicatorScreen* screen;
    game::HitIndicator* arrows[2];
};

// Ready means free to take a hit: the arrow is hidden and has no target.
TEST_F(HitIndicatorTest, ArrowsStartHiddenAndInvisible) {
    EXPECT_EQ(screen->Indicators().size(), 2u);
    for (auto* arrow : arrows) {
        EXPECT_TRUE(arrow->IsReady());
        EXPECT_EQ(arrow->Target(), nullptr);
    }
    health->ApplyDamage(10, 1, nullptr);  // no aggressor: nothing shown
    EXPECT_TRUE(arrows[0]->IsReady());
}

TEST_F(HitIndicatorTest, ArrowPointsAtTheAggressorIgnoringHeight) {
    // The turn is in degrees about the screen's axis: right is -90, left is 90 and behind is 180.
    // The last case, at (3, 50, 3), gives -45 because x and z are equal and the height of 50 plays
    // no part.
    struct Case {
        Vector3 position;
        float turn;
    };
    for (const Case& c : {Case{{10, 0, 0}, -90}, Case{{-10, 0, 0}, 90}, Case{{0, 0, -10}, 180},
                          Case{{0, 0, 10}, 0}, Case{{3, 50, 3}, -45}}) {
        GameObject* aggressor = Aggressor(c.position);
        health->ApplyDamage(1, 1, aggressor);
        Step();
        EXPECT_EQ(arrows[0]->Target(), aggressor->transform());
        // Sizes are compared first because 180 and -180 are the same direction, and a tiny
        // rounding error decides which of them Turn returns. The sign is checked below for the
        // other cases.
        EXPECT_NEAR(std::abs(Turn(arrows[0])), std::abs(c.turn), 0.01f)
            << c.position.x << "," << c.position.y << "," << c.position.z;
        if (std::abs(c.turn) != 180.0f) {
            EXPECT_NEAR(Turn(arrows[0]), c.turn, 0.01f)
                << c.position.x << "," << c.position.y << "," << c.position.z;
        }
        // Free the arrow for the next case.
        arrows[0]->SetTarget(nullptr);
        // With its target cleared and its object off, arrow 0 is free again, so the next aggressor
        // gets it too and the loop can go on reading arrows[0].
        arrows[0]->gameObject()->SetActive(false);
    }
}

TEST_F(HitIndicatorTest, FadesInWithinAThirdOfASecondAndOutOverTwoSeconds) {
    health->ApplyDamage(1, 1, Aggressor({0, 0, 5}));
    // The hit takes the arrow at once, before any frame has run, and the fade starts from 0.
    EXPECT_FALSE(arrows[0]->IsReady());
    EXPECT_EQ(arrows[0]->Alpha(), 0.0f);
    // Four frames make 0.4 s, more than the third of a second needed, and the opacity stops at 1.
    Step(0.1f, 4);
    EXPECT_FLOAT_EQ(arrows[0]->Alpha(), 1.0f);
    Step(0.1f);  // the frame that finds full opacity ends the fade-in
    EXPECT_FALSE(arrows[0]->IsFadeIn());
    // Ten frames are 1 s of a 2 s fade-out, which leaves half. Eleven more pass the end, where the
    // arrow lets go of its target and becomes ready.
    Step(0.1f, 10);
    EXPECT_NEAR(arrows[0]->Alpha(), 0.5f, 0.01f);
    Step(0.1f, 11);
    EXPECT_TRUE(arrows[0]->IsReady());
    EXPECT_EQ(arrows[0]->Target(), nullptr);
}

TEST_F(HitIndicatorTest, OneArrowPerAggressorAndNoneWhenAllAreBusy) {
    GameObject* first = Aggressor({0, 0, 5});
    health->ApplyDamage(1, 1, first);
    Step(0.1f, 10);  // fading out
    // Five of the ten frames went into fading in, so about 0.75 is left here. The second hit by
    // the same aggressor reuses this arrow and does not take the free one.
    const float faded = arrows[0]->Alpha();
    health->ApplyDamage(1, 1, first);
    EXPECT_TRUE(arrows[0]->IsFadeIn());
    EXPECT_TRUE(arrows[1]->IsReady());
    Step(0.1f);
    EXPECT_GT(arrows[0]->Alpha(), faded);  // back to fading in from its opacity

    GameObject* second = Aggressor({5, 0, 0});
    health->ApplyDamage(1, 1, second);
    EXPECT_EQ(arrows[1]->Target(), second->transform());
    // A third aggressor finds both arrows busy; its hit is dropped and neither arrow changes its
    // target.
    health->ApplyDamage(1, 1, Aggressor({-5, 0, 0}));
    EXPECT_EQ(arrows[0]->Target(), first->transform());
    EXPECT_EQ(arrows[1]->Target(), second->transform());
}

TEST_F(HitIndicatorTest, PausedGameFreezesTheFade) {
    health->ApplyDamage(1, 1, Aggressor({0, 0, 5}));
    Time::SetTimeScale(0.0001f);
    // Twenty frames of 0.1 s are 2 s of real time but only 0.0002 s of game time, so the opacity
    // barely leaves 0. The scale is set through a static call and is put back by hand.
    Step(0.1f, 20);
    EXPECT_LT(arrows[0]->Alpha(), 0.01f);
    Time::SetTimeScale(1.0f);
}

TEST_F(HitIndicatorTest, MechHitsShowOnlyWhilePiloting) {
    GameObject* mech = Make("Mech");
    auto* hub = mech->AddComponent<game::VehicleComponents>();
    auto* mechHealth = mech->AddComponent<game::Health>();
    // The hub's link to the mech's health is set by hand, since the path from the driver to this
    // health runs through the hub.
    hub->health = mechHealth;

    mechHealth->ApplyDamage(1, 1, Aggressor({0, 0, 5}));
    EXPECT_TRUE(arrows[0]->IsReady());
    mechDriver->Enter(hub);
    mechHealth->ApplyDamage(1, 1, Aggressor({0, 0, 5}));
    EXPECT_FALSE(arrows[0]->IsReady());
    mechDriver->Leave();
    mechHealth->ApplyDamage(1, 1, Aggressor({5, 0, 0}));
    // Arrow 0 is still busy with the hit taken during the ride, so a hit that was wrongly shown
    // would land on arrow 1.
    EXPECT_TRUE(arrows[1]->IsReady());
}

}  // namespace uitest
