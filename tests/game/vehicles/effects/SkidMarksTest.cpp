// Skid marks, smoke and the screech of AI cars and motorbikes that pull the hand brake.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/effects/SkidEffectControl.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "tests/game/traffic/CarScene.h"

namespace {

// Drives a car or a motorbike by hand and checks when its skid effect starts and ends. A skid
// shows in three places: the state of the skid control, the flag and smoke of each wheel effect,
// and the mark object that a wheel carries and later leaves behind. The control has to be switched
// on or forced before it does anything, so each test does that first and then steps the physics.
// Mode, speed, hand brake and ground contact are varied to show which of them allow a skid.
class SkidMarks : public cartest::CarScene {
protected:
    // A car without AI scripts (the test drives it), with a mark template and smoke on every wheel.
    void MakeSkiddingCar(game::VehicleMode mode) {
        MakeGround();
        trail = engine::GameObject::Create("Trail");
        trail->SetActive(false);
        MakeCar(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    engine::GameObject* w = Wheel(i)->gameObject();
                    auto* effects = w->AddComponent<game::WheelEffects>();
                    effects->SkidTrailPrefab = trail;
                    effects->skidParticles = Make("Smoke", w)->AddComponent<engine::ParticleSystem>();
                    // Kept silent at the start, so that playing smoke later proves the skid
                    // started it.
                    effects->skidParticles->main().playOnAwake = false;
                    controller->m_WheelEffects.emplace_back(effects);
                }
                // Added last, when all four wheel effects are already in the controller's list.
                skid = car->AddComponent<game::SkidEffectControl>();
            },
            false);
        modes->SetMode(mode);
        body->SetVelocity(car->transform()->forward() * 10.0f);
    }

    // Physics steps with the given hand brake, by the driving call of each step.
    void Drive(float handbrake, float seconds) {
        // Adding a half rounds to the nearest step: a quotient of 4.9999 from float division gives
        // 5 steps instead of 4, and a duration of one kStep gives exactly one.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            controller->Move(0, 0, 0, handbrake);
            Step(kStep);
        }
    }

    game::WheelEffects* Effects(int i) const {
        return controller->m_WheelEffects[static_cast<size_t>(i)].get();
    }

    engine::GameObject* trail = nullptr;
    game::SkidEffectControl* skid = nullptr;
};

TEST_F(SkidMarks, AHandbrakeSkidDrawsMarksUnderTheWheelsAndLeavesThemOnTheRoad) {
    MakeSkiddingCar(game::VehicleMode::AI);
    // The hand brake alone must not wake the control, even with the car moving at 10 m/s.
    Drive(1, 0.1f);
    EXPECT_FALSE(skid->enabled()) << "asleep until switched on";
    skid->SetEffectEnabled(true);
    Drive(1, kStep);
    ASSERT_TRUE(skid->SkidActive());
    for (int i = 0; i < 4; ++i) {
        game::WheelEffects* e = Effects(i);
        EXPECT_TRUE(e->skidding);
        ASSERT_NE(e->SkidTrail(), nullptr);
        EXPECT_EQ(e->SkidTrail()->transform()->parent(), e->transform()) << "the mark rides with the wheel";
        EXPECT_TRUE(e->skidParticles->isPlaying());
    }
    // Remembered now, because the wheel will report a different mark once a new skid begins.
    engine::GameObject* mark = Effects(0)->SkidTrail();

    // Letting go of the hand brake ends the skid at the next check, not before.
    Drive(0, 0.3f);
    EXPECT_TRUE(skid->SkidActive());
    // The two drives bracket the end of the skid: it still runs 0.3 s after the release and is
    // over by 0.6 s.
    Drive(0, 0.3f);
    EXPECT_FALSE(skid->SkidActive());
    EXPECT_TRUE(skid->enabled()) << "still enabled, only not skidding";
    engine::GameObject* detached = engine::GameObject::Find(game::WheelEffects::DetachedParentName);
    ASSERT_NE(detached, nullptr);
    // Makes sure the mark outlived the skid before the raw pointer is used again.
    ASSERT_TRUE(engine::Ref<engine::GameObject>(mark));
    EXPECT_EQ(mark->transform()->parent(), detached->transform());
    const engine::Vector3 left = mark->transform()->position();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Effects(i)->skidding);
        // Emission is what must stop; smoke already in the air may linger.
        EXPECT_FALSE(Effects(i)->skidParticles->isEmitting());
    }

    // A new skid starts a new mark; the old one stays where it was drawn for 10 s.
    Drive(1, 0.5f);
    ASSERT_TRUE(skid->SkidActive());
    EXPECT_NE(Effects(0)->SkidTrail(), mark);
    EXPECT_EQ(mark->transform()->position(), left);
    engine::Ref<engine::GameObject> old(mark);
    // The mark came loose at most 0.3 s before the skid was seen to be over. With the 0.5 s skid
    // and these 9 s it is 9.5 to 9.8 s old, so it must still exist; another 1.5 s makes it 11 to
    // 11.3 s, past its 10.
    Drive(0, 9.0f);
    EXPECT_TRUE(old);
    Drive(0, 1.5f);
    EXPECT_FALSE(old);
}

TEST_F(SkidMarks, NoSkidWithoutHandbrakeSpeedOrGround) {
    struct Case {
        const char* name;
        float handbrake;
        float speed;
        bool lifted;
    };
    // Each case spoils one condition and keeps the others at values that do skid: full hand brake,
    // 10 m/s, wheels on the ground.
    for (const Case& c : {Case{"light hand brake", 0.5f, 10, false}, Case{"standing still", 1, 0, false},
                          Case{"in the air", 1, 10, true}}) {
        SCOPED_TRACE(c.name);
        MakeSkiddingCar(game::VehicleMode::AI);
        if (c.lifted) {
            // Without this the lifted car would start to fall back towards the road.
            body->SetUseGravity(false);
            car->transform()->SetPosition({0, 5, 0});
        }
        // Replaces the 10 m/s given by the setup, which matters for the car that has to stand
        // still.
        body->SetVelocity(car->transform()->forward() * c.speed);
        // Switched on, so that a missing skid is not merely the control being asleep.
        skid->SetEffectEnabled(true);
        Drive(c.handbrake, 0.1f);
        EXPECT_FALSE(skid->SkidActive());
        EXPECT_FALSE(Effects(0)->skidding);
        // Removed at once, since the next case builds its car in the same scene.
        engine::Object::DestroyImmediate(car);
    }
}

TEST_F(SkidMarks, APlayerCarNeverSkidsAndTakingTheCarOverEndsTheSkid) {
    MakeSkiddingCar(game::VehicleMode::Player);
    skid->SetEffectEnabled(true);
    skid->SetEffectForced(true);
    Drive(1, kStep);
    // One step in player mode not only refuses the skid but also clears both requests, so neither
    // can come back to life when the mode changes.
    EXPECT_FALSE(skid->SkidActive());
    EXPECT_FALSE(skid->EffectEnabled());
    EXPECT_FALSE(skid->EffectForced());
    Drive(1, kStep);
    EXPECT_FALSE(skid->enabled());

    modes->SetMode(game::VehicleMode::AI);
    // Has to be asked for again, as the player mode wiped the earlier request.
    skid->SetEffectEnabled(true);
    Drive(1, kStep);
    ASSERT_TRUE(skid->SkidActive());
    modes->SetMode(game::VehicleMode::Player);
    // The hand brake stays pulled, so the change of mode is the only thing that can end this skid.
    Drive(1, kStep);
    EXPECT_FALSE(skid->SkidActive());
    EXPECT_FALSE(Effects(2)->skidding);
}

TEST_F(SkidMarks, AForcedSkidRunsWithoutTheHandbrakeUntilReleased) {
    MakeSkiddingCar(game::VehicleMode::AI);
    skid->SetEffectForced(true);
    Drive(0, kStep);
    ASSERT_TRUE(skid->SkidActive());
    EXPECT_TRUE(Effects(1)->skidding);
    skid->SetEffectForced(false);
    // No step in between: releasing the force ends the skid inside the call, unlike letting go of
    // the hand brake, which waits for the next check.
    EXPECT_FALSE(skid->SkidActive());
    EXPECT_FALSE(Effects(1)->skidding);
    // The control goes back to sleep only when it is stepped with nothing left to do.
    Drive(0, kStep);
    EXPECT_FALSE(skid->enabled());
}

// A motorbike: the back wheel decides; the ground lies under only one of its wheels.
TEST_F(SkidMarks, AMotorbikeSkidsOnlyWithItsBackWheelOnTheGround) {
    for (bool backOnGround : {true, false}) {
        SCOPED_TRACE(backOnGround ? "back wheel on the ground" : "front wheel on the ground");
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, backOnGround ? -5.0f : 5.0f});
        // The slab is 9.6 m long around z = -5 or 5, so it covers -9.8 to -0.2 or 0.2 to 9.8. With
        // the wheels at -0.7 and 0.7 just one of them has ground below, 0.5 m from the edge.
        ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 9.6f});
        engine::GameObject* bike = engine::GameObject::Create("Bike");
        // Built while inactive, so that the components wake only once wheels and mode are in
        // place.
        bike->SetActive(false);
        bike->transform()->SetPosition({0, kRestHeight, 0});
        auto* bikeBody = bike->AddComponent<engine::Rigidbody>();
        // Gravity would tip the bike over its unsupported wheel.
        bikeBody->SetUseGravity(false);
        auto* control = bike->AddComponent<game::MotorbikeControl>();
        std::vector<game::WheelEffects*> effects;
        // The back wheel comes first, which makes effects[0] the back one and effects[1] the front
        // one in the checks below.
        for (float z : {-0.7f, 0.7f}) {
            engine::GameObject* w = Make("Wheel", bike);
            w->transform()->SetLocalPosition({0, -0.3f, z});
            auto* wheel = w->AddComponent<engine::WheelCollider>();
            wheel->SetRadius(0.35f);
            wheel->SetSuspensionDistance(0.2f);
            (z < 0 ? control->backWheel : control->frontWheel) = wheel;
            effects.push_back(w->AddComponent<game::WheelEffects>());
        }
        auto* bikeModes = bike->AddComponent<game::VehicleModesHandler>();
        bikeModes->mode = game::VehicleMode::AI;
        auto* bikeSkid = bike->AddComponent<game::SkidEffectControl>();
        bikeSkid->isBike = true;
        bike->SetActive(true);
        bikeBody->SetVelocity({0, 0, 5});
        bikeSkid->SetEffectEnabled(true);
        control->SetOptimizedForAI(true);  // the AI's bike: no air pitch while a wheel hangs free
        control->Control(0, 0, 0, 1);
        Step(kStep, 3);
        // Confirms the setup itself before the skid is judged, since the result means nothing if
        // both wheels or neither touch the ground.
        EXPECT_EQ(control->backWheel->isGrounded(), backOnGround);
        EXPECT_EQ(control->frontWheel->isGrounded(), !backOnGround);
        EXPECT_EQ(bikeSkid->SkidActive(), backOnGround);
        EXPECT_EQ(effects[0]->skidding, backOnGround);
        EXPECT_EQ(effects[1]->skidding, backOnGround) << "every wheel effect of the bike";
        engine::Object::DestroyImmediate(bike);
        engine::Object::DestroyImmediate(ground);
    }
}

}  // namespace
