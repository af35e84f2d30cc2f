// The presentation of a car: the engine sound by revs and accelerator and by camera distance, the crash
// sound, the brake lights and the wheel animation near the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/services/Tags.h"
#include "game/traffic/car/BrakeLight.h"
#include "game/traffic/car/CarAudio.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/car/VehicleAnimatorController.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

// An engine whose revs and accelerator the test sets.
class FakeEngine : public MonoBehaviour, public ISoundableCar {
public:
    float GetRevs() override { return revs; }
    float GetAccelerationInput() override { return accel; }
    float revs = 0, accel = 0;
};

class CarPresentationTest : public CarScene {
protected:
    CarPresentationTest() {
        runtime.settings().AddTag(Tags::MainCamera);
        camera = Make("Camera");
        camera->SetTag(Tags::MainCamera);
    }

    std::shared_ptr<AudioClip> Clip(const std::string& name, float length = 3) {
        return std::make_shared<AudioClip>(name, length);
    }

    CarAudio* MakeSoundingVehicle(
        CarAudio::EngineAudioOptions style = CarAudio::EngineAudioOptions::FourChannel) {
        vehicle = Make("Vehicle");
        vehicle->SetActive(false);
        fakeEngine = vehicle->AddComponent<FakeEngine>();
        auto* carAudio = vehicle->AddComponent<CarAudio>();
        carAudio->engineSoundStyle = style;
        carAudio->lowAccelClip = Clip("lowAccel");
        carAudio->lowDecelClip = Clip("lowDecel");
        carAudio->highAccelClip = Clip("highAccel");
        carAudio->highDecelClip = Clip("highDecel");
        vehicle->SetActive(true);
        return carAudio;
    }

    size_t Sources() const { return vehicle->GetComponents<AudioSource>().size(); }

    GameObject* camera = nullptr;
    GameObject* vehicle = nullptr;
    FakeEngine* fakeEngine = nullptr;
};

TEST_F(CarPresentationTest, FourChannelsFadeByRevsAndAccelerator) {
    CarAudio* carAudio = MakeSoundingVehicle();
    camera->transform()->SetPosition({0, 0, 10});
    struct Case {
        float revs, accel;
        float lowAccel, lowDecel, highAccel, highDecel;
        float lowPitch, highPitch;
    };
    for (const Case& k : {Case{0, 0, 0, 1, 0, 0, 1, 0.25f}, Case{1, 1, 0, 0, 1, 0, 6, 1.5f},
                          Case{0.5f, -0.5f, 0.5625f, 0.5625f, 0.5625f, 0.5625f, 3.5f, 0.875f},
                          Case{0.1f, 1, 1, 0, 0, 0, 1.5f, 0.375f}}) {
        SCOPED_TRACE(k.revs);
        fakeEngine->revs = k.revs;
        fakeEngine->accel = k.accel;
        Step(0.02f);
        ASSERT_TRUE(carAudio->StartedSound());
        EXPECT_NEAR(carAudio->LowAccel()->volume(), k.lowAccel, 1e-4f);
        EXPECT_NEAR(carAudio->LowDecel()->volume(), k.lowDecel, 1e-4f);
        EXPECT_NEAR(carAudio->HighAccel()->volume(), k.highAccel, 1e-4f);
        EXPECT_NEAR(carAudio->HighDecel()->volume(), k.highDecel, 1e-4f);
        // The engine's pitch range ends at 3.
        EXPECT_NEAR(carAudio->LowAccel()->pitch(), std::min(k.lowPitch, 3.0f), 1e-4f);
        EXPECT_NEAR(carAudio->LowDecel()->pitch(), std::min(k.lowPitch, 3.0f), 1e-4f);
        EXPECT_NEAR(carAudio->HighAccel()->pitch(), k.highPitch, 1e-4f);
        EXPECT_NEAR(carAudio->HighDecel()->pitch(), k.highPitch, 1e-4f);
    }
    EXPECT_EQ(carAudio->HighAccel()->clip(), carAudio->highAccelClip);
    EXPECT_TRUE(carAudio->LowDecel()->loop());
    EXPECT_TRUE(carAudio->LowDecel()->isPlaying());
    EXPECT_EQ(carAudio->LowDecel()->maxDistance(), 500.0f);
    EXPECT_EQ(carAudio->LowDecel()->minDistance(), 5.0f);
}

TEST_F(CarPresentationTest, TheEngineSoundExistsOnlyWithinItsRange) {
    CarAudio* carAudio = MakeSoundingVehicle();
    camera->transform()->SetPosition({0, 0, 499});
    Step(0.02f);
    EXPECT_TRUE(carAudio->StartedSound());
    EXPECT_EQ(Sources(), 4u);
    camera->transform()->SetPosition({0, 0, 501});
    Step(0.02f);
    Step(0.02f);
    EXPECT_FALSE(carAudio->StartedSound());
    EXPECT_EQ(Sources(), 0u);
    camera->transform()->SetPosition({0, 300, 300});
    Step(0.02f);
    EXPECT_TRUE(carAudio->StartedSound());
    EXPECT_EQ(Sources(), 4u);
    for (AudioSource* source : vehicle->GetComponents<AudioSource>()) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_LT(source->time(), 3.0f);
    }
    // An empty vehicle is silent.
    carAudio->SetEnabled(false);
    Step(0.02f);
    EXPECT_EQ(Sources(), 0u);
    EXPECT_FALSE(carAudio->StartedSound());
}

TEST_F(CarPresentationTest, TheSimpleStylePitchesTheVehiclesOwnSource) {
    CarAudio* silent = MakeSoundingVehicle(CarAudio::EngineAudioOptions::Simple);
    Step(0.02f);
    EXPECT_TRUE(log.Contains(LogType::Error, "CarAudio: 'Vehicle' has no audio source for its engine."));
    EXPECT_EQ(Sources(), 0u);
    (void)silent;

    vehicle = Make("Vehicle2");
    vehicle->SetActive(false);
    fakeEngine = vehicle->AddComponent<FakeEngine>();
    auto* own = vehicle->AddComponent<AudioSource>();
    own->SetPlayOnAwake(false);
    auto* carAudio = vehicle->AddComponent<CarAudio>();
    carAudio->engineSoundStyle = CarAudio::EngineAudioOptions::Simple;
    carAudio->highAccelClip = Clip("engine");
    vehicle->SetActive(true);
    fakeEngine->revs = 1;
    Step(0.02f);
    EXPECT_EQ(carAudio->HighAccel(), own);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_NEAR(own->pitch(), 1.5f, 1e-4f);
    EXPECT_EQ(own->volume(), 1.0f);
    carAudio->SetEnabled(false);
    EXPECT_FALSE(own->isPlaying());
    EXPECT_EQ(Sources(), 1u);
}

TEST_F(CarPresentationTest, ImpactsPlayTheCrashSoundByTheirSpeed) {
    struct Case {
        float speed, volume;
    };
    const Case cases[] = {{20, 1}, {0.5f, 0.1f}, {5, 0.5f}};
    std::vector<AudioSource*> crashes;
    float x = 0;
    for (const Case& k : cases) {
        GameObject* wall = Make("Wall");
        wall->transform()->SetPosition({x, 0, 1.1f});
        wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
        GameObject* v = Make("Crasher");
        v->SetActive(false);
        v->transform()->SetPosition({x, 0, 0});
        v->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        auto* rb = v->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        auto* sounds = Make("Sounds", v)->AddComponent<CarSounds>();
        sounds->crash = sounds->gameObject()->AddComponent<AudioSource>();
        sounds->crash->SetPlayOnAwake(false);
        sounds->crash->SetClip(Clip("crash", 10));
        v->AddComponent<CarAudio>();
        v->SetActive(true);
        rb->SetVelocity({0, 0, k.speed});
        crashes.push_back(sounds->crash.get());
        x += 10;
    }
    Seconds(2.0f);
    for (size_t i = 0; i < crashes.size(); ++i) {
        SCOPED_TRACE(cases[i].speed);
        EXPECT_TRUE(crashes[i]->isPlaying());
        EXPECT_NEAR(crashes[i]->volume(), cases[i].volume, 0.02f);
    }
}

TEST_F(CarPresentationTest, BrakeLightsShowWhileTheFootBrakeIsPressed) {
    MakeGround();
    BrakeLight* light = nullptr;
    MakeCar(
        [&] {
            GameObject* lamp = Make("BrakeLight", car);
            lamp->AddComponent<MeshRenderer>();
            light = lamp->AddComponent<BrakeLight>();
            light->car = controller;
        },
        false, false);
    auto* lamp = light->GetComponent<MeshRenderer>();
    Seconds(0.5f);
    controller->Move(0, 0, 0, 0);
    Step(kStep);
    EXPECT_FALSE(lamp->enabled());
    controller->Move(0, 0, -1, 0);
    Step(kStep);
    EXPECT_TRUE(lamp->enabled());
    controller->Move(0, 1, 0, 1);
    Step(kStep);
    EXPECT_FALSE(lamp->enabled());
}

TEST_F(CarPresentationTest, WheelsFollowThePhysicsOnlyNearTheCamera) {
    MakeGround();
    MakeCar([&] { car->AddComponent<VehicleAnimatorController>(); }, false, false);
    GameObject* mesh = controller->m_WheelMeshes[0].get();
    const Vector3 initial = mesh->transform()->localPosition();
    camera->transform()->SetPosition({0, kRestHeight, 19});
    Seconds(0.5f);
    EXPECT_TRUE(controller->Animated());
    Vector3 pose;
    Quaternion rotation;
    Wheel(0)->GetWorldPose(pose, rotation);
    EXPECT_LT((mesh->transform()->position() - pose).magnitude(), 0.02f);
    EXPECT_GT((mesh->transform()->localPosition() - initial).magnitude(), 0.1f);

    camera->transform()->SetPosition({0, kRestHeight, 21});
    Step(kStep);
    EXPECT_FALSE(controller->Animated());
    EXPECT_LT((mesh->transform()->localPosition() - initial).magnitude(), 1e-4f);
    Seconds(0.5f);
    EXPECT_LT((mesh->transform()->localPosition() - initial).magnitude(), 1e-4f);
}

}  // namespace
}  // namespace cartest
