#include "tools/citygen/CharacterBuilder.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/DataWriter.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/DeathBloodManager.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerLoader.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerNavigator.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/player/effects/SkeletonEmitter.h"
#include "game/player/effects/SkeletonMappingScriptableObject.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/FightSoundsScriptableObject.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/ClimbRaycasts.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/modules/RopePullCurve.h"
#include "game/player/modules/WingsAnimationHandler.h"
#include "game/player/modules/WingsAudio.h"
#include "game/player/modules/WingsController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/powers/AbilityShockWave.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/powers/LightningStormAbility.h"
#include "game/player/powers/MagicController.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/powers/ProgressiveExplosion.h"
#include "game/player/powers/laser.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/player/status/Armor.h"
#include "game/player/status/ItemsCollector.h"
#include "game/player/throwables/GrenadeMesh.h"
#include "game/player/throwables/StickyRocketController.h"
#include "game/player/weapons/AimingController.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/hud/TextEffect.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/hub/VehicleSensor.h"
#include "tools/citygen/NpcBuilder.h"
#include "tools/lookgen/Outfits.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;
using game::Layers;
using game::Tags;

namespace {

enum class Shape { None, Box, Capsule, Sphere };

// One bone of the rig. Bones with a shape are ragdoll limbs with a body, a collider and (below the hips)
// a joint to their parent limb; `share` is the limb's part of the character's mass.
struct Bone {
    const char* name;
    int parent;  // index into the table, -1 for the armature
    Vector3 localPosition;
    Shape shape = Shape::None;
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::zero;  // box edges; capsule (radius, height, direction); sphere (radius)
    float share = 0.0f;
    Vector3 twistAxis = Vector3::up;
};

// The limbs' shares add up to the whole body; hands, feet and the chest ride on their limbs.
const std::vector<Bone>& Rig() {
    static const std::vector<Bone> bones = {
        {"Hips", -1, {0, CharacterBuilder::HipsHeight, 0}, Shape::Box, {0, 0, 0}, {0.32f, 0.2f, 0.2f}, 0.16f},
        {"Spine", 0, {0, 0.12f, 0}, Shape::Capsule, {0, 0.2f, 0}, {0.14f, 0.45f, 1}, 0.22f},
        {"Chest", 1, {0, 0.3f, 0}},
        {"Head", 2, {0, 0.25f, 0}, Shape::Sphere, {0, 0.1f, 0}, {0.12f, 0, 0}, 0.08f},
        {"LeftUpperArm",
         2,
         {-0.2f, 0.2f, 0},
         Shape::Capsule,
         {-0.14f, 0, 0},
         {0.05f, 0.3f, 0},
         0.035f,
         Vector3::left},
        {"LeftLowerArm",
         4,
         {-0.28f, 0, 0},
         Shape::Capsule,
         {-0.14f, 0, 0},
         {0.045f, 0.3f, 0},
         0.03f,
         Vector3::left},
        {"LeftHand", 5, {-0.28f, 0, 0}},
        {"RightUpperArm",
         2,
         {0.2f, 0.2f, 0},
         Shape::Capsule,
         {0.14f, 0, 0},
         {0.05f, 0.3f, 0},
         0.035f,
         Vector3::right},
        {"RightLowerArm",
         7,
         {0.28f, 0, 0},
         Shape::Capsule,
         {0.14f, 0, 0},
         {0.045f, 0.3f, 0},
         0.03f,
         Vector3::right},
        {"RightHand", 8, {0.28f, 0, 0}},
        {"LeftUpperLeg",
         0,
         {-0.1f, -0.05f, 0},
         Shape::Capsule,
         {0, -0.21f, 0},
         {0.07f, 0.45f, 1},
         0.12f,
         Vector3::down},
        {"LeftLowerLeg",
         10,
         {0, -0.43f, 0},
         Shape::Capsule,
         {0, -0.2f, 0},
         {0.06f, 0.42f, 1},
         0.07f,
         Vector3::down},
        {"LeftFoot", 11, {0, -0.42f, 0}},
        {"LeftToes", 12, {0, -0.05f, 0.12f}},
        {"RightUpperLeg",
         0,
         {0.1f, -0.05f, 0},
         Shape::Capsule,
         {0, -0.21f, 0},
         {0.07f, 0.45f, 1},
         0.12f,
         Vector3::down},
        {"RightLowerLeg",
         14,
         {0, -0.43f, 0},
         Shape::Capsule,
         {0, -0.2f, 0},
         {0.06f, 0.42f, 1},
         0.07f,
         Vector3::down},
        {"RightFoot", 15, {0, -0.42f, 0}},
        {"RightToes", 16, {0, -0.05f, 0.12f}},
    };
    return bones;
}

constexpr const char* kRightHand = "Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand";
constexpr const char* kHead = "Armature/Hips/Spine/Chest/Head";

GameObject* Child(GameObject* parent, const char* name, int layer) {
    GameObject* o = GameObject::Create(name, parent->scene());
    o->transform()->SetParent(parent->transform(), false);
    o->SetLayer(layer);
    return o;
}

GameObject* Marker(GameObject* parent, const char* name, int layer, const Vector3& position,
                   const Vector3& euler = Vector3::zero) {
    GameObject* o = Child(parent, name, layer);
    o->transform()->SetLocalPosition(position);
    o->transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    return o;
}

template <typename T>
std::shared_ptr<T> Asset(engine::ContentLibrary& library, const std::string& name) {
    return std::dynamic_pointer_cast<T>(library.LoadSharedAsset(name));
}

// A small steady emitter that waits to be played, and the effect component that plays it.
template <typename T>
T* Effect(GameObject* parent, const char* name, float startSize, float gravityModifier) {
    GameObject* o = Child(parent, name, parent->layer());
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().startLifetime = 0.8f;
    system->main().startSpeed = 0.5f;
    system->main().startSize = startSize;
    system->main().gravityModifier = gravityModifier;
    system->emission().rateOverTime = 20.0f;
    system->shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = 0.3f;
    return o->AddComponent<T>();
}

}  // namespace

std::vector<CharacterBuilder::Made> CharacterBuilder::Build() {
    BuildAbilities();
    BuildPlayer({"Hero", 80.0f, {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.8f, 1}, true, false});
    BuildPlayer({"Heroine", 65.0f, {0.1f, 0.6f, 0.2f, 1}, {0.9f, 0.8f, 0.1f, 1}, false, true});
    BuildPedestrian();
    NpcBuilder(*this).Build();
    return made_;
}

std::vector<GameObject*> CharacterBuilder::PlayerCharacters() const {
    std::vector<GameObject*> characters;
    for (const Made& m : made_)
        if (m.name == Hero || m.name == Heroine)
            characters.push_back(m.root);
    return characters;
}

void CharacterBuilder::MarkInstances(engine::DataWriter& writer) const {
    for (const auto& [copy, name] : instances_)
        writer.WriteAsInstance(copy, name);
}

void CharacterBuilder::Keep(const std::string& name, GameObject* root) {
    library_.AddTemplate(name, root);
    made_.push_back({name, root});
}

GameObject* CharacterBuilder::MakeRoot(const std::string& name, const std::string& tag, int layer,
                                       float mass) {
    GameObject* root = GameObject::Create(name, &library_.runtime().templateScene());
    root->SetTag(tag);
    root->SetLayer(layer);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::AnimatorController::LoadResource(library_.root(), "Animators/Human"));
    animator->SetApplyRootMotion(true);
    animator->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);

    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetFreezeRotation(true);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, CapsuleHeight / 2, 0});
    capsule->SetRadius(CapsuleRadius);
    capsule->SetHeight(CapsuleHeight);
    // The feet slide: the motor sets the speed, friction would only eat it.
    capsule->SetSharedMaterial(Asset<engine::PhysicMaterial>(library_, "Physics/Character"));
    root->AddComponent<engine::AudioSource>();
    return root;
}

// What every human carries: the animator facade, the motor, health, the ragdoll and hit reactions.
void CharacterBuilder::AddHumanParts(GameObject* root, float mass, bool isPlayer) {
    root->AddComponent<game::PlayerAnimatorHandler>();
    auto* motor = root->AddComponent<game::CharacterControl>();
    if (isPlayer) {
        motor->optimizedForAI = false;
        motor->_isPlayer = true;
        motor->groundRaycastMask = ~((1u << Layers::Player) | (1u << Layers::IgnoreRaycast));
        // A jump lands below the glide's 10 m/s, so only a sprinting jump or a fall from a height glides.
        motor->m_JumpPower = 9.5f;
    }
    root->AddComponent<game::Health>();
    // The pool of blood that shows for a while where the character dies.
    GameObject* blood = Child(root, "Blood", Layers::IgnoreRaycast);
    blood->transform()->SetLocalPosition({0, 0.02f, 0});
    blood->transform()->SetLocalScale({1.6f, 0.01f, 1.6f});
    blood->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>("Cylinder"));
    blood->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        Asset<engine::Material>(library_, "Materials/Characters/Blood"));
    blood->SetActive(false);
    root->AddComponent<game::DeathBloodManager>()->bloodObject = blood;
    if (isPlayer) {
        root->AddComponent<game::Armor>();
        root->AddComponent<game::EnergyScript>();
    }
    root->AddComponent<game::RigidbodyHelper>();
    root->AddComponent<game::RagdollHelper>()->hipsForwardDirection = game::HipsForwardDirection::Forward;
    root->AddComponent<game::RagdollInteractor>();
    root->AddComponent<game::HitHandler>();
    BuildRig(root, mass, root->layer());
}

// The skeleton with its ragdoll limbs under "Armature".
namespace {

// The rig's bones under "Armature", in the order of Rig(), at their rest positions.
std::vector<GameObject*> MakeBones(GameObject* root, int layer) {
    GameObject* armature = Child(root, "Armature", layer);
    std::vector<GameObject*> made;
    for (const Bone& bone : Rig()) {
        GameObject* parent = bone.parent < 0 ? armature : made[static_cast<size_t>(bone.parent)];
        GameObject* o = Child(parent, bone.name, layer);
        o->transform()->SetLocalPosition(bone.localPosition);
        made.push_back(o);
    }
    return made;
}

}  // namespace

void CharacterBuilder::BuildRig(GameObject* root, float mass, int layer) {
    const std::vector<GameObject*> made = MakeBones(root, layer);
    for (size_t i = 0; i < made.size(); ++i) {
        const Bone& bone = Rig()[i];
        GameObject* o = made[i];
        if (bone.shape == Shape::None)
            continue;
        o->SetTag(Tags::RagdollPart);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->SetMass(bone.share * mass);
        body->SetIsKinematic(true);
        switch (bone.shape) {
            case Shape::Box: {
                auto* box = o->AddComponent<engine::BoxCollider>();
                box->SetCenter(bone.center);
                box->SetSize(bone.size);
                break;
            }
            case Shape::Capsule: {
                auto* capsule = o->AddComponent<engine::CapsuleCollider>();
                capsule->SetCenter(bone.center);
                capsule->SetRadius(bone.size.x);
                capsule->SetHeight(bone.size.y);
                capsule->SetDirection(static_cast<int>(bone.size.z));
                break;
            }
            case Shape::Sphere: {
                auto* sphere = o->AddComponent<engine::SphereCollider>();
                sphere->SetCenter(bone.center);
                sphere->SetRadius(bone.size.x);
                break;
            }
            case Shape::None:
                break;
        }
        if (bone.parent < 0)
            continue;
        // The joint hangs on the nearest limb above (the chest has no body of its own).
        int up = bone.parent;
        while (up >= 0 && Rig()[static_cast<size_t>(up)].shape == Shape::None)
            up = Rig()[static_cast<size_t>(up)].parent;
        auto* joint = o->AddComponent<engine::CharacterJoint>();
        joint->SetConnectedBody(made[static_cast<size_t>(up)]->GetComponent<engine::Rigidbody>());
        joint->SetAxis(bone.twistAxis);
        joint->SetSwingAxis(bone.twistAxis == Vector3::up || bone.twistAxis == Vector3::down
                                ? Vector3::right
                                : Vector3::forward);
    }
}

// One driver per vehicle kind on the player; the street drivers on a pedestrian; and the handle sensor the
// drivers start from. The player also gets what his walk to a sensed car needs: the navigation agent and
// walker (both off until a walk) beside the obstacle that NPCs avoid, and the car sensor, a trigger with a
// body of its own so that its contacts stay its own.
void CharacterBuilder::AddDrivers(GameObject* root, bool isPlayer) {
    root->AddComponent<game::VehicleHandleSensor>();
    root->AddComponent<game::BikeDriver>();
    root->AddComponent<game::CarDriver>();
    root->AddComponent<game::BicycleDriver>();
    root->AddComponent<game::GyroboardDriver>();
    root->AddComponent<game::SkateboardDriver>();
    if (!isPlayer)
        return;
    root->AddComponent<game::HelicopterDriver>();
    root->AddComponent<game::TankDriver>();
    root->AddComponent<game::MechDriver>();
    root->AddComponent<game::AirplaneDriver>();
    for (game::AbstractVehicleDriver* driver : root->GetComponents<game::AbstractVehicleDriver>())
        driver->isPlayer = true;

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = CapsuleRadius;
    agent->SetEnabled(false);
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {2 * CapsuleRadius, CapsuleHeight, 2 * CapsuleRadius};
    obstacle->center = {0, CapsuleHeight / 2, 0};
    Child(root, "AI", Layers::Player)->AddComponent<game::NavmeshWalker>()->SetEnabled(false);
    GameObject* sensor = Child(root, "CarSensor", Layers::IgnoreRaycast);
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(CarSensorRadius);
    sensor->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    sensor->AddComponent<game::VehicleSensor>();
}

// The melee fighter with its attack zone, a trigger a little ahead of the chest that collects the
// characters tagged as its targets.
void CharacterBuilder::AddFighter(GameObject* root, bool isPlayer) {
    GameObject* zone = Child(root, "AttackZone", Layers::IgnoreRaycast);
    zone->transform()->SetLocalPosition({0, 1.1f, 0.7f});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({0.8f, 1.2f, 0.9f});
    zone->AddComponent<game::AttackZone>()->targetTags = {isPlayer ? Tags::Enemy : Tags::Player};

    auto* fighter = root->AddComponent<game::AdvancedFightController>();
    fighter->isPlayer = isPlayer;
    fighter->movementDefinitions =
        dynamic_cast<game::FightMovementDefinitions*>(library_.LoadAsset(FightMovements));
    fighter->movementTids = {"Jab", "PunchCombo", "KickCombo"};
    if (isPlayer)
        fighter->magicTids = {"MagicBlast"};
    fighter->audioSource = root->GetComponent<engine::AudioSource>();
    fighter->fightSounds = dynamic_cast<game::FightSoundsScriptableObject*>(library_.LoadAsset(FightSounds));
}

// The climb's pivots and wall rays: the head ray looks up along the body; the top ray looks ahead and a
// little down from the chest (past a ledge it sees the roof), the bottom ray ahead at knee height; the
// top-edge ray looks down from above the head and just beyond the wall's face (it starts inside a wall
// that goes on, so it sees only the top, or the side round a corner).
void CharacterBuilder::AddClimbParts(GameObject* root, int layer) {
    auto* climb = root->AddComponent<game::ClimbController>();
    // The push into the wall carries the body to it and holds it there: 100 m/s² whatever it weighs (the
    // climb sets the speed along the wall every step, so a weaker push never closes the gap).
    climb->forwardForce = 1000.0f * root->GetComponent<engine::Rigidbody>()->mass();
    climb->bodyCenter = Marker(root, "BodyCenter", layer, {0, 0.9f, 0})->transform();
    climb->frontRotationPoint = Marker(root, "FrontRotationPoint", layer, {0, 0.9f, 0.35f})->transform();
    climb->backRotationPoint = Marker(root, "BackRotationPoint", layer, {0, 0.9f, -0.3f})->transform();
    climb->standUpRotationPoint = Marker(root, "StandUpRotationPoint", layer, {0, 1.6f, 0.3f})->transform();
    GameObject* rays = Child(root, "ClimbRaycasts", layer);
    auto* raycasts = rays->AddComponent<game::ClimbRaycasts>();
    raycasts->fullMask = ~((1u << Layers::Player) | (1u << Layers::IgnoreRaycast));
    raycasts->distance = 1.0f;
    raycasts->headRaycast.transform = Marker(rays, "HeadRay", layer, {0, 1.7f, 0}, {-90, 0, 0})->transform();
    raycasts->topRaycast.transform = Marker(rays, "TopRay", layer, {0, 1.5f, 0}, {30, 0, 0})->transform();
    raycasts->bottomRaycast.transform = Marker(rays, "BottomRay", layer, {0, 0.4f, 0})->transform();
    raycasts->topEdgeRaycast.transform =
        Marker(rays, "TopEdgeRay", layer, {0, 1.9f, 0.6f}, {90, 0, 0})->transform();
}

// The rope: its hand end at the right hand, the head, and the line drawn while it is out.
void CharacterBuilder::AddRope(GameObject* root, int layer) {
    auto* rope = root->AddComponent<game::RopeController>();
    rope->ropeOuterPosition = Marker(root, "RopeHand", layer, {0.25f, 1.3f, 0.3f})->transform();
    rope->headPosition = Marker(root, "HeadPoint", layer, {0, 1.7f, 0})->transform();
    rope->bodyCenter = root->transform()->Find("BodyCenter");
    rope->maxTargetDistance = 80.0f;
    // A person pulled from afar stops a little farther away than one pulled from close by.
    rope->pullCurve = dynamic_cast<game::RopePullCurve*>(library_.LoadAsset("Player/RopePullCurve"));
    auto* line = Child(root, "RopeLine", layer)->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    // A thin brown cord from the hand to where the rope holds.
    line->SetStartWidth(0.05f);
    line->SetEndWidth(0.05f);
    line->SetStartColor(engine::Color(0.4f, 0.28f, 0.15f, 1.0f));
    line->SetEndColor(engine::Color(0.4f, 0.28f, 0.15f, 1.0f));
    line->SetEnabled(false);
}

// The abilities the magic shield makes under its owner: the storm that shocks the enemies about the player
// and holds him still, the shield that blocks every hit while it drains energy, and the hammer's shock wave.
void CharacterBuilder::BuildAbilities() {
    engine::Scene* templates = &library_.runtime().templateScene();
    GameObject* storm = GameObject::Create("LightningStorm", templates);
    auto* trigger = storm->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    auto* lightning = storm->AddComponent<game::LightningStormAbility>();
    lightning->Radius = 8.0f;
    lightning->CanMove = false;
    lightning->CastTime = 0.5f;
    lightning->MinEnergyRequired = 0.3f;
    lightning->EnergyDrain = 0.1f;
    lightning->m_AnimParam = 2;
    GameObject* bolts = Child(storm, "Effect", Layers::IgnoreRaycast);
    bolts->SetActive(false);
    lightning->effect = bolts;
    Keep(LightningStorm, storm);

    GameObject* shield = GameObject::Create("MagicShield", templates);
    auto* defense = shield->AddComponent<game::Ability>();
    defense->MinEnergyRequired = 0.2f;
    defense->EnergyDrain = 0.15f;
    defense->m_AnimParam = 1;
    GameObject* bubble = Child(shield, "Bubble", Layers::IgnoreRaycast);
    bubble->transform()->SetLocalPosition({0, 1.0f, 0});
    bubble->transform()->SetLocalScale({2.2f, 2.2f, 2.2f});
    bubble->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>("Sphere"));
    bubble->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        Asset<engine::Material>(library_, "Materials/Characters/Laser"));
    Keep(Shield, shield);

    GameObject* wave = GameObject::Create("ShockWave", templates);
    wave->AddComponent<game::AbilityShockWave>()->MinEnergyRequired = 0.4f;
    Child(wave, "Explosion", Layers::IgnoreRaycast)->AddComponent<game::ProgressiveExplosion>()->Radius =
        8.0f;
    Child(wave, "Effect", Layers::IgnoreRaycast);
    Keep(ShockWave, wave);
}

void CharacterBuilder::AddPowers(GameObject* root, const PlayerLook& look) {
    auto* powers = root->AddComponent<game::MagicShield>();
    powers->attackAbilityPrefab = library_.LoadTemplate(LightningStorm);
    powers->defenseAbilityPrefab = library_.LoadTemplate(Shield);
    powers->shockWaveAbilityPrefab = library_.LoadTemplate(ShockWave);
    powers->hammerHead = root->transform()->Find(kRightHand);
    root->AddComponent<game::MagicController>();
    if (!look.laserEyes)
        return;
    // The beam from the eyes: a long trigger that burns what stays in it, drawn as a thin red bar.
    engine::Transform* head = root->transform()->Find(kHead);
    GameObject* beam = Child(head->gameObject(), "Laser", Layers::IgnoreRaycast);
    beam->transform()->SetLocalPosition({0, 0.1f, 0.1f});
    beam->SetActive(false);
    constexpr float length = 60.0f;
    auto* box = beam->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter({0, 0, length / 2});
    box->SetSize({0.3f, 0.3f, length});
    beam->AddComponent<game::laser>();
    GameObject* ray = Child(beam, "Ray", Layers::IgnoreRaycast);
    ray->transform()->SetLocalPosition({0, 0, length / 2});
    ray->transform()->SetLocalScale({0.06f, 0.06f, length});
    ray->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>("Cube"));
    ray->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        Asset<engine::Material>(library_, "Materials/Characters/Laser"));
    Child(beam, "Sound", Layers::IgnoreRaycast)->AddComponent<engine::AudioSource>()->SetLoop(true);
    auto* eyes = root->AddComponent<game::LaserEyesController>();
    eyes->laser = beam;
}

// Flight on wings. A 65 kg body flies without gravity against a drag of 1, so the wing beats push with
// several hundred newtons in the beat's power half: about 7 m/s up, 10 m/s ahead.
void CharacterBuilder::AddFlight(GameObject* root) {
    auto* fly = root->AddComponent<game::FlyController>();
    fly->flyStyle = game::FlyController::FlyStyle::Wings;
    fly->flyType = 1.0f;
    fly->upForce = 4000.0f;
    fly->downForce = 2500.0f;
    fly->horizontalForce = 13000.0f;
    fly->flyAudioSource = root->GetComponent<engine::AudioSource>();
    auto* wings = root->AddComponent<game::WingsController>();
    for (game::WingsAnimationSettings* s :
         {&wings->leftWingsAnimationSettings, &wings->rightWingsAnimationSettings,
          &wings->frontWingsAnimationSettings, &wings->backWingsAnimationSettings})
        s->moveForce = 6500.0f;
    wings->upWingsAnimationSettings.moveForce = 9000.0f;
    // Hovering: the idle beat lifts and lets sink by the same push, so the body bobs in place.
    wings->idleWingsAnimationSettings.moveForce = 1500.0f;
    root->AddComponent<game::WingsAnimationHandler>();

    engine::Transform* chest = root->transform()->Find("Armature/Hips/Spine/Chest");
    GameObject* pair = Child(chest->gameObject(), "Wings", root->layer());
    pair->transform()->SetLocalPosition({0, 0.15f, -0.18f});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wing = Child(pair, side < 0 ? "LeftWing" : "RightWing", root->layer());
        wing->transform()->SetLocalPosition({side * 0.55f, 0.1f, 0});
        wing->transform()->SetLocalScale({1.0f, 0.5f, 0.04f});
        wing->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>("Cube"));
        wing->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            Asset<engine::Material>(library_, "Materials/Characters/Wings"));
    }
    pair->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    pair->AddComponent<game::WingsAudio>();
}

// Every gun of the catalogue "Weapons/GunPrefabs" in the right hand, pointing forward; the gun module
// shows the selected one. The guns are written as copies of their templates.
void CharacterBuilder::AttachGuns(GameObject* root, const std::vector<std::string>& only) {
    auto* catalogue =
        dynamic_cast<game::GunPrefabsScriptableObject*>(library_.LoadAsset("Weapons/GunPrefabs"));
    engine::Transform* hand = root->transform()->Find(kRightHand);
    if (!catalogue || !hand)
        return;
    for (const auto& prefab : catalogue->weaponLauncherPrefabs) {
        if (!prefab || (!only.empty() && std::find(only.begin(), only.end(), prefab->name()) == only.end()))
            continue;
        GameObject* gun = engine::Instantiate(prefab.get(), hand);
        gun->SetName(prefab->name());
        gun->transform()->SetLocalPosition({0.0f, 0.0f, 0.05f});
        gun->transform()->SetLocalRotation(engine::Quaternion::identity);
        gun->SetActive(false);
        instances_.emplace_back(gun, library_.TemplateName(prefab.get()));
    }
}

void CharacterBuilder::AttachThrowables(GameObject* root) {
    engine::Transform* hand = root->transform()->Find(kRightHand);
    struct HandModel {
        const char* name;
        game::GunType type;
        const char* mesh;
        Vector3 scale;
        const char* material;
    };
    for (const HandModel& m :
         {HandModel{"Grenade", game::GunType::Grenade, "Sphere", {0.12f, 0.12f, 0.12f}, "Rocket"},
          HandModel{"Molotov", game::GunType::Molotov, "Capsule", {0.08f, 0.1f, 0.08f}, "Bottle"}}) {
        if (!hand)
            break;
        GameObject* o = Child(root, m.name, Layers::Player);
        o->transform()->SetParent(hand, false);
        o->transform()->SetLocalPosition({0.0f, -0.05f, 0.05f});
        o->transform()->SetLocalScale(m.scale);
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>(m.mesh));
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            Asset<engine::Material>(library_, std::string("Materials/Weapons/") + m.material));
        o->AddComponent<game::GrenadeMesh>()->grenadeType = m.type;
        o->SetActive(false);
    }
    auto* rockets = root->AddComponent<game::StickyRocketController>();
    rockets->stickyRocketPrefab = library_.LoadTemplate("Weapons/Grenades/StickyRocket");
    rockets->previewPrefab = library_.LoadTemplate("Weapons/Grenades/StickyRocketPreview");
}

// The floating texts of what the player picks up (money, healing, armor), on a screen canvas of their own
// that the character carries, each a text that rises over the middle of the screen and hides again.
void CharacterBuilder::AddPickUpTexts(GameObject* root, game::ItemsCollector* collector) {
    GameObject* canvas = Child(root, "PickUpTexts", Layers::UI);
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(1);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    const auto text = [&](const char* name, float y, const engine::Color& colour) {
        GameObject* o = Child(canvas, name, Layers::UI);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({300, 50});
        auto* label = o->AddComponent<engine::Text>();
        label->SetFontSize(30);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetColor(colour);
        label->SetRaycastTarget(false);
        auto* effect = o->AddComponent<game::TextEffect>();
        effect->_firstPosition = {0, y};
        o->SetActive(false);
        return effect;
    };
    collector->moneyTextEffect = text("MoneyText", 80, {1, 0.85f, 0.2f, 1});
    collector->healTextEffect = text("HealText", 40, {0.4f, 1, 0.4f, 1});
    collector->armorTextEffect = text("ArmorText", 0, {0.5f, 0.7f, 1, 1});
}

// The body: the human figure over the rig's bones in the outfit's colours (tools/lookgen, docs/looks.md).
GameObject* CharacterBuilder::AddModel(GameObject* root, const std::string& outfitName) {
    std::string error = "there is no outfit '" + outfitName + "'";
    const lookgen::Outfit* outfit = lookgen::FindOutfit(outfitName);
    if (outfit) {
        error.clear();
        if (GameObject* model = lookgen::DressFigure(root, *outfit, library_, error))
            return model;
    }
    engine::Debug::LogError("Character '" + root->name() + "' has no body: " + error + ".");
    return Child(root, "Model", root->layer());
}

GameObject* CharacterBuilder::AddStandingFigure(GameObject* root, const std::string& outfit) {
    MakeBones(root, root->layer());
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::AnimatorController::LoadResource(library_.root(), "Animators/Human"));
    animator->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    return AddModel(root, outfit);
}

// Fire, acid and electricity on the body, each an effect group under "Effects".
void CharacterBuilder::AddFireEffects(GameObject* root, GameObject* model) {
    GameObject* effects = Child(root, "Effects", root->layer());
    effects->transform()->SetLocalPosition({0, 1.0f, 0});
    auto* fire = root->AddComponent<game::HumanFireManager>();
    fire->particlesGroup = Effect<game::ParticlesGroup>(effects, "Fire", 0.4f, -0.2f);
    fire->rendererUpdater = Effect<game::MeshEffect>(effects, "FireMesh", 0.15f, -0.1f);
    fire->acidRendererUpdater = Effect<game::MeshEffect>(effects, "AcidMesh", 0.1f, 0.1f);
    fire->electricParticlesGroup = Effect<game::ParticlesGroup>(effects, "Electric", 0.1f, 0.0f);
    fire->electricRendererUpdater = Effect<game::MeshEffect>(effects, "ElectricMesh", 0.05f, 0.0f);
    fire->audioSource = root->GetComponent<engine::AudioSource>();
    fire->mesh = model;
    fire->clothesManager = root->GetComponent<game::ClothesManager>();
}

// The wardrobe's shirts: a free white one worn from the start, a red and a blue one for sale in the shop.
// Each is a shape over the chest, shown while worn or tried on.
void CharacterBuilder::AddShirts(GameObject* root) {
    GameObject* clothes = Child(root, "Clothes", root->layer());
    struct Shirt {
        const char* name;
        const char* tid;
        int price;
        const char* material;
    };
    for (const Shirt& shirt : {Shirt{"Shirt White", "shirt_white", 0, "ShirtWhite"},
                               Shirt{"Shirt Red", "shirt_red", 300, "ShirtRed"},
                               Shirt{"Shirt Blue", "shirt_blue", 500, "ShirtBlue"}}) {
        GameObject* o = Child(clothes, shirt.name, root->layer());
        o->transform()->SetLocalPosition({0, 1.25f, 0});
        o->transform()->SetLocalScale({0.46f, 0.5f, 0.3f});
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(library_.Builtin<engine::Mesh>("Cube"));
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            Asset<engine::Material>(library_, std::string("Materials/Clothes/") + shirt.material));
        auto* item = o->AddComponent<game::ClothesItem>();
        item->tid = shirt.tid;
        item->kind = game::ClothesKind::Shirt;
        item->price = shirt.price;
        o->SetActive(shirt.price == 0);
    }
}

GameObject* CharacterBuilder::BuildPlayer(const PlayerLook& look) {
    GameObject* root = MakeRoot(look.name, Tags::Player, Layers::Player, look.mass);
    AddHumanParts(root, look.mass, true);
    root->AddComponent<game::PlayerNavigator>()->SetEnabled(false);
    root->AddComponent<game::PlayerMonitor>();
    AddDrivers(root, true);
    AddFighter(root, true);
    root->AddComponent<game::ShotController>();
    root->AddComponent<game::GrenadeThrowController>();
    root->AddComponent<game::GlideController>();
    AddClimbParts(root, Layers::Player);
    AddRope(root, Layers::Player);
    AddPowers(root, look);
    if (look.wings)
        AddFlight(root);
    root->AddComponent<game::WeaponInventory>();
    root->AddComponent<game::PlayerLoader>();
    root->AddComponent<game::AimingController>();
    AddPickUpTexts(root, root->AddComponent<game::ItemsCollector>());
    // A flip off a wall pulls the body down at 10 g, whatever it weighs.
    root->AddComponent<game::CharacterRotator>()->flipDownForce = 1000.0f * look.mass;
    root->AddComponent<game::CharacterModesHandler>();
    root->AddComponent<game::PlayerController>();
    root->AddComponent<game::ClothesManager>();
    root->AddComponent<game::Resetor>();
    AttachGuns(root);
    AttachThrowables(root);

    GameObject* model = AddModel(root, look.name);
    auto* colours = root->AddComponent<game::PlayerColorManager>();
    colours->_renderer = model->GetComponent<engine::SkinnedMeshRenderer>();
    const std::string name = look.name;
    colours->materials = {Asset<engine::Material>(library_, "Materials/Characters/" + name + " 1"),
                          Asset<engine::Material>(library_, "Materials/Characters/" + name + " 2")};
    colours->_renderer->SetSharedMaterial(colours->materials[0]);
    AddFireEffects(root, model);
    AddShirts(root);
    Keep(std::string("Characters/") + look.name, root);
    return root;
}

GameObject* CharacterBuilder::BuildPedestrian() {
    GameObject* root = BuildNpcBody("Pedestrian", "Pedestrian");
    Keep(Pedestrian, root);
    return root;
}

GameObject* CharacterBuilder::BuildNpcBody(const std::string& name, const std::string& outfit) {
    constexpr float mass = 75.0f;
    GameObject* root = MakeRoot(name, Tags::Enemy, Layers::Enemy, mass);
    AddHumanParts(root, mass, false);
    AddDrivers(root, false);
    AddFighter(root, false);
    root->AddComponent<game::ShotController>();
    root->AddComponent<game::CharacterModesHandler>();
    root->AddComponent<game::Resetor>();
    GameObject* model = AddModel(root, outfit);
    AddFireEffects(root, model);
    auto* emitter = root->AddComponent<game::SkeletonEmitter>();
    emitter->fireParent = root->transform()->Find("Armature/Hips/Spine/Chest");
    emitter->mapping =
        dynamic_cast<game::SkeletonMappingScriptableObject*>(library_.LoadAsset("Skeletons/SkeletonMapping"));
    return root;
}

}  // namespace citygen
