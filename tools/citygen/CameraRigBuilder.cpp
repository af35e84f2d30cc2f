/*
 * Puts together the player's camera as one root object: the rig carries the orbit motors and the
 * look input, and a child carries the camera itself with the behaviours for special views. The
 * motors refer to each other by name, while the behaviours get pointers to the rig and its input
 * source, so the rig has to be complete before the child is filled. The gun models for aiming hang
 * under the camera and so move with it. The content library must already be current when this
 * runs, as it is dereferenced without a test.
 */
#include "tools/citygen/CameraRigBuilder.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/orbitcam/OrbitCam.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/cameras/AirplaneCamera.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/ClimbCameraFix.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/player/cameras/HelicopterCamera.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/cameras/PivraInputSource.h"
#include "game/player/cameras/SkateboardCamera.h"
#include "game/player/weapons/FpsWeapon.h"
#include "game/player/weapons/FpsWeaponManager.h"
#include "game/player/weapons/GunType.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

GameObject* BuildCameraRig(const Vector3& position, const Vector3& target) {
    GameObject* rigObject = MakeChild("CameraRig", nullptr);
    rigObject->transform()->SetPosition(position);
    // The position has to be set first, as the direction to the target is taken from where the rig
    // stands.
    rigObject->transform()->LookAt(target);
    // Names a motor and hands back the same pointer with its own type, so that fields of that type
    // can be set in the same expression.
    auto motor = [&](auto* m, const char* name) {
        m->motorName = name;
        return m;
    };
    // On foot the camera orbits 4.5 m behind a point a little above the body's centre.
    auto* fixed = motor(rigObject->AddComponent<engine::YawPitchMotor>(), "3rd Person Fixed");
    fixed->distance = 4.5f;
    fixed->maxDistance = 6.0f;
    fixed->minPitch = -30.0f;
    fixed->maxPitch = 60.0f;
    fixed->pivotOffset = Vector3(0, 0.4f, 0);
    // The same pivot offset as the fixed motor's, so both orbit the same point of the body.
    motor(rigObject->AddComponent<engine::OrbitFollowMotor>(), "3rd Person Follow")->pivotOffset =
        Vector3(0, 0.4f, 0);
    motor(rigObject->AddComponent<engine::FirstPersonMotor>(), "1st Person View");
    motor(rigObject->AddComponent<engine::KinematicMotor>(), "3rd Person Fixed Kinematic");
    // A transition finds its target by name: the string must match the target's motorName letter
    // for letter, so renaming a motor means changing it here and in defaultMotorName too.
    motor(rigObject->AddComponent<engine::TransitionMotor>(), "Targeting In")->targetMotorName =
        "3rd Person Fixed";
    motor(rigObject->AddComponent<engine::TransitionMotor>(), "Targeting Out")->targetMotorName =
        "3rd Person Fixed Kinematic";
    rigObject->AddComponent<game::PivraInputSource>();
    auto* rig = rigObject->AddComponent<engine::OrbitCameraRig>();
    rig->defaultMotorName = "3rd Person Fixed";
    // The pull-in looks past people: only the world comes between the camera and the player.
    rig->collisionMask =
        ~((1u << game::Layers::IgnoreRaycast) | (1u << game::Layers::Player) | (1u << game::Layers::Enemy));

    GameObject* o = MakeChild("Main Camera", rigObject);
    o->SetTag(game::Tags::MainCamera);
    o->AddComponent<engine::Camera>()->SetFarClipPlane(800.0f);
    o->AddComponent<engine::AudioListener>();
    // The one-shot sounds of the HUD and the wanted level's alarm.
    MakeChild("Sounds", o)->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    o->AddComponent<game::CameraSounds>();
    // Switches a behaviour off but leaves it on the camera, where it can still be found and
    // enabled later.
    const auto off = [](engine::Behaviour* b) { b->SetEnabled(false); };
    off(o->AddComponent<game::GunShopCamera>());
    off(o->AddComponent<game::ClothesShopCamera>());
    off(o->AddComponent<game::HelicopterCamera>());
    auto* skateboardCamera = o->AddComponent<game::SkateboardCamera>();
    // The skateboard view takes over the rig's mask, so it ignores the same three layers; this
    // must come after collisionMask is set. The cast keeps the bits, even if the number then reads
    // as negative.
    skateboardCamera->mask = static_cast<int>(rig->collisionMask);
    // Found on the rig, not on the camera, and only because the input source was added above.
    skateboardCamera->inputSource = rigObject->GetComponent<game::PivraInputSource>();
    skateboardCamera->yOffset = 1.2f;
    off(skateboardCamera);
    off(o->AddComponent<game::AirplaneCamera>());
    // Stays enabled, unlike the views switched off around it, and drives the rig through this
    // pointer.
    o->AddComponent<game::PivraCamera>()->cameraController = rig;
    off(o->AddComponent<game::DogShopCamera>());
    o->AddComponent<game::CameraManager>();
    o->AddComponent<game::ClimbCameraFix>();

    // The scope's first-person gun models, low on the right in front of the camera, hidden until it aims.
    GameObject* scope = MakeChild("FpsWeapons", o);
    scope->AddComponent<game::FpsWeaponManager>();
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    // The cast gives null if the asset is not a material. One material is shared by all the
    // models, so a change to it shows on every gun.
    const auto metal =
        std::dynamic_pointer_cast<engine::Material>(library.LoadSharedAsset("Materials/Weapons/Gunmetal"));
    // A narrower field of view magnifies more: the carbine's 25 is the strongest here, the 45 of
    // the shotgun and minigun the weakest. A new gun needs only a row in this table.
    const struct {
        game::GunType type;
        float fieldOfView;
        float length;
    } guns[] = {{game::GunType::Pistol, 40, 0.25f}, {game::GunType::Revolver, 40, 0.3f},
                {game::GunType::Cq16, 30, 0.6f},    {game::GunType::Qk47, 30, 0.65f},
                {game::GunType::Carbine, 25, 0.7f}, {game::GunType::Shotgun, 45, 0.7f},
                {game::GunType::Minigun, 45, 0.8f}, {game::GunType::Rpg, 35, 0.9f}};
    for (const auto& gun : guns) {
        GameObject* model = MakeChild("Fps " + game::GunTypeName(gun.type), scope);
        // Adding half the length keeps the rear end of every gun 0.35 ahead of the camera, however
        // long it is: the pistol's middle is at 0.475 and it reaches 0.6, the RPG's is at 0.8 and
        // it reaches 1.25.
        model->transform()->SetLocalPosition({0.18f, -0.16f, 0.35f + gun.length / 2});
        model->transform()->SetLocalScale({0.06f, 0.08f, gun.length});
        model->AddComponent<engine::MeshFilter>()->SetSharedMesh(library.Builtin<engine::Mesh>("Cube"));
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(metal);
        auto* weapon = model->AddComponent<game::FpsWeapon>();
        // The type ties the model to its gun, as the object's name is only a label made from it.
        weapon->type = gun.type;
        weapon->fieldOfView = gun.fieldOfView;
        model->SetActive(false);
    }
    return rigObject;
}

}  // namespace citygen
