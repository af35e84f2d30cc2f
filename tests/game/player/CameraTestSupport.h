// A camera scene built in code: a HUD with the camera pad over the right half of an 800 x 600 screen, a
// player, the scene's saves over a store of the test's own, and the camera rig with its six motors and the
// camera object under it carrying the camera manager and every camera behaviour (only the orbit camera
// enabled).
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/orbitcam/OrbitCam.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/touch/TouchPad.h"
#include "engine/ui/UI.h"
#include "game/core/saves/SaveEntities.h"
#include "game/player/cameras/AirplaneCamera.h"
#include "game/player/cameras/CameraAnchor.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/player/cameras/HelicopterCamera.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/cameras/PivraInputSource.h"
#include "game/player/cameras/SkateboardCamera.h"
#include "game/player/character/PlayerModel.h"
#include "tests/game/core/GameTest.h"

namespace cameratest {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraSceneTest : public coretest::GameTest {
protected:
    CameraSceneTest() : input(engine::InputSystem::Of(runtime)) {
        engine::Screen::SetResolution(800, 600);
        engine::GameObject* hud = Make("Hud");
        hud->AddComponent<engine::Canvas>();
        engine::GameObject* padObject = Make("CameraPad", hud);
        auto* rect = padObject->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({400, 0});
        rect->SetSizeDelta({400, 600});
        pad = padObject->AddComponent<engine::TouchPad>();

        player = Make("Player");
        player->SetTag(game::Tags::Player);
        player->transform()->SetPosition({2, 0, 3});
        engine::PlayerPrefs::SetStore(&store);
        saves = Make("Saves")->AddComponent<game::SaveEntities>();

        rigObject = Make("Rig");
        rigObject->SetActive(false);
        fixed = AddMotor<engine::YawPitchMotor>("3rd Person Fixed");
        fixed->distance = 4.0f;
        fixed->maxDistance = 5.0f;
        fixed->minPitch = -30.0f;
        fixed->maxPitch = 60.0f;
        follow = AddMotor<engine::OrbitFollowMotor>("3rd Person Follow");
        firstPerson = AddMotor<engine::FirstPersonMotor>("1st Person View");
        kinematic = AddMotor<engine::KinematicMotor>("3rd Person Fixed Kinematic");
        AddMotor<engine::TransitionMotor>("Targeting In")->targetMotorName = "3rd Person Fixed";
        AddMotor<engine::TransitionMotor>("Targeting Out")->targetMotorName = "3rd Person Fixed Kinematic";
        for (engine::YawPitchMotor* m : {fixed, static_cast<engine::YawPitchMotor*>(follow),
                                         static_cast<engine::YawPitchMotor*>(firstPerson)})
            m->smoothTime = 0.0f;
        inputSource = rigObject->AddComponent<game::PivraInputSource>();
        rig = rigObject->AddComponent<engine::OrbitCameraRig>();
        rig->minCollisionDistance = 1.0f;
        rigObject->SetActive(true);

        cameraObject = Make("Main Camera", rigObject);
        cameraObject->SetActive(false);
        cameraObject->SetTag(game::Tags::MainCamera);
        cameraObject->transform()->SetPosition({0, 3, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        gunShop = Disabled(cameraObject->AddComponent<game::GunShopCamera>());
        clothesShop = Disabled(cameraObject->AddComponent<game::ClothesShopCamera>());
        helicopter = Disabled(cameraObject->AddComponent<game::HelicopterCamera>());
        skateboard = Disabled(cameraObject->AddComponent<game::SkateboardCamera>());
        airplane = Disabled(cameraObject->AddComponent<game::AirplaneCamera>());
        pivra = cameraObject->AddComponent<game::PivraCamera>();
        pivra->cameraController = rig;
        dogShop = Disabled(cameraObject->AddComponent<game::DogShopCamera>());
        manager = cameraObject->AddComponent<game::CameraManager>();
    }

    ~CameraSceneTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    // Points the player facade at the player and wakes the camera object (after a test has added what
    // their creation should see).
    void Start() {
        game::ServiceLocator::GetPlayerModel()->SetPlayer(player);
        cameraObject->SetActive(true);
        Step(0.02f);
    }

    template <typename T>
    T* AddMotor(const std::string& name) {
        T* m = rigObject->AddComponent<T>();
        m->motorName = name;
        return m;
    }
    template <typename T>
    static T* Disabled(T* behaviour) {
        behaviour->SetEnabled(false);
        return behaviour;
    }

    void Frame(std::initializer_list<engine::InputEvent> events = {}) {
        for (const auto& e : events)
            input.Queue(e);
        Step(0.02f);
    }
    void Touch() { Frame({engine::InputEvent::FingerDown(0, {600, 300})}); }
    void Release() { Frame({engine::InputEvent::FingerUp(0, {600, 300})}); }
    float RigYaw() const { return engine::Mathf::WrapAngle(rigObject->transform()->eulerAngles().y); }

    engine::Vector3 AnchorPosition() const { return pivra->Anchor()->transform()->position(); }
    engine::Vector3 CameraPosition() const { return cameraObject->transform()->position(); }

    engine::InputSystem& input;
    engine::PreferenceStore store;  // the saves' own, in memory
    game::SaveEntities* saves;
    engine::TouchPad* pad;
    engine::GameObject* player;
    engine::GameObject* rigObject;
    engine::YawPitchMotor* fixed;
    engine::OrbitFollowMotor* follow;
    engine::FirstPersonMotor* firstPerson;
    engine::KinematicMotor* kinematic;
    game::PivraInputSource* inputSource;
    engine::OrbitCameraRig* rig;
    engine::GameObject* cameraObject;
    engine::Camera* camera;
    game::GunShopCamera* gunShop;
    game::ClothesShopCamera* clothesShop;
    game::HelicopterCamera* helicopter;
    game::SkateboardCamera* skateboard;
    game::AirplaneCamera* airplane;
    game::PivraCamera* pivra;
    game::DogShopCamera* dogShop;
    game::CameraManager* manager;
};

}  // namespace cameratest
