/*
 * Assembles complete characters from code: the public methods first look for a template by name in
 * the runtime's template scene and call a builder only when there is none. A builder makes the
 * root, adds its components, then hangs the skeleton, guns and model below it. The order of steps
 * matters, because later helpers look up what earlier ones made: the fighter needs the audio
 * source, the rope needs the climb's body centre, and the guns and the skin need the bones. The
 * bone table drives the skeleton, its colliders and its joints together.
 */
#include "game/player/character/CharacterTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/GameTypes.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerNavigator.h"
#include "game/player/effects/HumanFireEffects.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/ClimbRaycasts.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/player/status/Armor.h"
#include "game/player/status/ItemsCollector.h"
#include "game/player/weapons/AimingController.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

enum class Shape { None, Box, Capsule, Sphere };

// One bone of the rig. Bones with a shape are ragdoll limbs with a body, a collider and (below the hips)
// a joint to their parent limb.
struct Bone {
    const char* name;
    int parent;  // index into the table, -1 for the armature
    Vector3 localPosition;
    Shape shape = Shape::None;
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::zero;  // box edges; capsule (radius, height, direction); sphere (radius)
    float mass = 0.0f;
    // The axis the limb twists about, which runs along its length: sideways for arms, down for
    // legs, up for the spine and head.
    Vector3 twistAxis = Vector3::up;
};

// The table is built once and shared. A row's position is its index, so inserting or moving a row
// means renumbering the parents after it, and a parent must stand before its children because
// BuildRig looks it up among the bones already made. Bone names are also parts of the paths used
// to find the hips and the right hand. In a capsule row such as the spine's {0.14, 0.45, 1} the
// last number picks the y axis; the arms use 0 for x.
const std::vector<Bone>& Rig() {
    static const std::vector<Bone> bones = {
        {"Hips",
         -1,
         {0, CharacterTemplates::HipsHeight, 0},
         Shape::Box,
         {0, 0, 0},
         {0.32f, 0.2f, 0.2f},
         3.0f},
        {"Spine", 0, {0, 0.12f, 0}, Shape::Capsule, {0, 0.2f, 0}, {0.14f, 0.45f, 1}, 3.0f},
        {"Chest", 1, {0, 0.3f, 0}},
        {"Head", 2, {0, 0.25f, 0}, Shape::Sphere, {0, 0.1f, 0}, {0.12f, 0, 0}, 1.5f},
        {"LeftUpperArm",
         2,
         {-0.2f, 0.2f, 0},
         Shape::Capsule,
         {-0.14f, 0, 0},
         {0.05f, 0.3f, 0},
         1.0f,
         Vector3::left},
        {"LeftLowerArm",
         4,
         {-0.28f, 0, 0},
         Shape::Capsule,
         {-0.14f, 0, 0},
         {0.045f, 0.3f, 0},
         1.0f,
         Vector3::left},
        {"LeftHand", 5, {-0.28f, 0, 0}},
        {"RightUpperArm",
         2,
         {0.2f, 0.2f, 0},
         Shape::Capsule,
         {0.14f, 0, 0},
         {0.05f, 0.3f, 0},
         1.0f,
         Vector3::right},
        {"RightLowerArm",
         7,
         {0.28f, 0, 0},
         Shape::Capsule,
         {0.14f, 0, 0},
         {0.045f, 0.3f, 0},
         1.0f,
         Vector3::right},
        {"RightHand", 8, {0.28f, 0, 0}},
        {"LeftUpperLeg",
         0,
         {-0.1f, -0.05f, 0},
         Shape::Capsule,
         {0, -0.21f, 0},
         {0.07f, 0.45f, 1},
         2.0f,
         Vector3::down},
        {"LeftLowerLeg",
         10,
         {0, -0.43f, 0},
         Shape::Capsule,
         {0, -0.2f, 0},
         {0.06f, 0.42f, 1},
         2.0f,
         Vector3::down},
        {"LeftFoot", 11, {0, -0.42f, 0}},
        {"LeftToes", 12, {0, -0.05f, 0.12f}},
        {"RightUpperLeg",
         0,
         {0.1f, -0.05f, 0},
         Shape::Capsule,
         {0, -0.21f, 0},
         {0.07f, 0.45f, 1},
         2.0f,
         Vector3::down},
        {"RightLowerLeg",
         14,
         {0, -0.43f, 0},
         Shape::Capsule,
         {0, -0.2f, 0},
         {0.06f, 0.42f, 1},
         2.0f,
         Vector3::down},
        {"RightFoot", 15, {0, -0.42f, 0}},
        {"RightToes", 16, {0, -0.05f, 0.12f}},
    };
    return bones;
}

// Looks only at the scene's root objects, so a bone or marker of the same name deeper down is not
// found. It needs a current runtime; no match gives null, which tells the callers to build.
GameObject* Find(const std::string& name) {
    for (GameObject* root : engine::Runtime::Current()->templateScene().GetRootGameObjects())
        if (root->name() == name)
            return root;
    return nullptr;
}

GameObject* Child(GameObject* parent, const char* name, int layer) {
    // Creating the child in the parent's scene keeps the whole tree in the template scene.
    // Parenting with false keeps the local pose, so the child starts at the parent's origin.
    GameObject* o = GameObject::Create(name, parent->scene());
    o->transform()->SetParent(parent->transform(), false);
    o->SetLayer(layer);
    return o;
}

// The skeleton with its ragdoll limbs under "Armature", and the body model.
void BuildRig(GameObject* root, int layer) {
    GameObject* armature = Child(root, "Armature", layer);
    std::vector<GameObject*> made;
    for (const Bone& bone : Rig()) {
        // made runs parallel to the table, so a parent's index finds its object. Only the hips
        // hang directly on the armature.
        GameObject* parent = bone.parent < 0 ? armature : made[static_cast<size_t>(bone.parent)];
        GameObject* o = Child(parent, bone.name, layer);
        o->transform()->SetLocalPosition(bone.localPosition);
        // Stored before the shape test, so bones without a body still take their slot; otherwise
        // later parent indexes would point at the wrong bones.
        made.push_back(o);
        if (bone.shape == Shape::None)
            continue;
        o->SetTag(Tags::RagdollPart);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->SetMass(bone.mass);
        // Kinematic bodies are not moved by forces or joints, so the limbs stay with the animated
        // pose until this is switched off.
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
                // size.z holds an axis number here, not a length: 0 for x, 1 for y.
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
        // The hips are the root of the ragdoll and have no limb above to be joined to.
        if (bone.parent < 0)
            continue;
        // The joint hangs on the nearest limb above (the chest has no body of its own).
        int up = bone.parent;
        // For the head, the walk goes from the chest (2) to the spine (1), so head and upper arms
        // are joined to the spine. It ends on a valid index only because the hips have a shape; a
        // limb with no shaped bone above would leave -1 to index made.
        while (up >= 0 && Rig()[static_cast<size_t>(up)].shape == Shape::None)
            up = Rig()[static_cast<size_t>(up)].parent;
        auto* joint = o->AddComponent<engine::CharacterJoint>();
        // The upper limb's rigid body already exists, since parents come first in the table.
        joint->SetConnectedBody(made[static_cast<size_t>(up)]->GetComponent<engine::Rigidbody>());
        joint->SetAxis(bone.twistAxis);
        // The swing axis must not be parallel to the twist axis. The upright limbs swing about the
        // right axis; the arms twist along that one, so they take forward instead.
        joint->SetSwingAxis(bone.twistAxis == Vector3::up || bone.twistAxis == Vector3::down
                                ? Vector3::right
                                : Vector3::forward);
    }
}

// Position and angles are local to the parent, the angles in degrees. A positive x angle tilts the
// marker's forward down, so 90 points straight down and -90 straight up.
GameObject* Marker(GameObject* parent, const char* name, int layer, const Vector3& position,
                   const Vector3& euler = Vector3::zero) {
    GameObject* o = Child(parent, name, layer);
    o->transform()->SetLocalPosition(position);
    o->transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    return o;
}

// The climb's pivots and wall rays: the head ray looks up along the body; the top ray looks ahead and a
// little down from the chest (past a ledge it sees the roof), the bottom ray ahead at knee height; the
// top-edge ray looks down from above the head and just beyond the wall's face (it starts inside a wall
// that goes on, so it sees only the top, or the side round a corner).
void AddClimbParts(GameObject* root, int layer) {
    auto* climb = root->AddComponent<ClimbController>();
    // The body centre sits at half the capsule's height of 1.8. The front pivot at 0.35 lies just
    // outside the capsule's radius of 0.3, while the back one lies on its surface.
    climb->bodyCenter = Marker(root, "BodyCenter", layer, {0, 0.9f, 0})->transform();
    climb->frontRotationPoint = Marker(root, "FrontRotationPoint", layer, {0, 0.9f, 0.35f})->transform();
    climb->backRotationPoint = Marker(root, "BackRotationPoint", layer, {0, 0.9f, -0.3f})->transform();
    climb->standUpRotationPoint = Marker(root, "StandUpRotationPoint", layer, {0, 1.6f, 0.3f})->transform();
    GameObject* rays = Child(root, "ClimbRaycasts", layer);
    auto* raycasts = rays->AddComponent<ClimbRaycasts>();
    // Each shift makes the bit of one layer, and the inversion leaves every layer but those two.
    // The rays start in or near the player's own body, which would otherwise be the first thing
    // they meet.
    raycasts->fullMask = ~((1u << Layers::Player) | (1u << Layers::IgnoreRaycast));
    raycasts->distance = 1.0f;
    raycasts->headRaycast.transform = Marker(rays, "HeadRay", layer, {0, 1.7f, 0}, {-90, 0, 0})->transform();
    raycasts->topRaycast.transform = Marker(rays, "TopRay", layer, {0, 1.5f, 0}, {30, 0, 0})->transform();
    raycasts->bottomRaycast.transform = Marker(rays, "BottomRay", layer, {0, 0.4f, 0})->transform();
    // At 0.6 ahead the ray starts 0.3 beyond the capsule's front, and at 1.9 it starts 0.1 above
    // its top.
    raycasts->topEdgeRaycast.transform =
        Marker(rays, "TopEdgeRay", layer, {0, 1.9f, 0.6f}, {90, 0, 0})->transform();
}

// The rope: its hand end at the right hand, the head, and the line drawn while it is out.
void AddRope(GameObject* root, int layer) {
    auto* rope = root->AddComponent<RopeController>();
    rope->ropeOuterPosition = Marker(root, "RopeHand", layer, {0.25f, 1.3f, 0.3f})->transform();
    rope->headPosition = Marker(root, "HeadPoint", layer, {0, 1.7f, 0})->transform();
    // AddClimbParts creates this marker, so it has to run first; otherwise the lookup finds
    // nothing and the rope has no body centre.
    rope->bodyCenter = root->transform()->Find("BodyCenter");
    auto* line = Child(root, "RopeLine", layer)->AddComponent<engine::LineRenderer>();
    // Two points make one straight segment. The renderer starts disabled, so a fresh copy shows no
    // line.
    line->SetPositionCount(2);
    line->SetEnabled(false);
}

void AddBody(GameObject* root, float mass) {
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    // Without this, contacts would tip the capsule over; with it physics still moves the body but
    // no longer turns it.
    body->SetFreezeRotation(true);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    // Half the height, 0.9, puts the capsule's lower end at the root, where the feet are. The rig
    // relies on the same origin.
    capsule->SetCenter({0, CharacterTemplates::CapsuleHeight / 2, 0});
    capsule->SetRadius(CharacterTemplates::CapsuleRadius);
    capsule->SetHeight(CharacterTemplates::CapsuleHeight);
    // The feet slide: the motor sets the speed, friction would only eat it.
    auto slippery = std::make_shared<engine::PhysicMaterial>();
    slippery->SetName("Character");
    slippery->SetDynamicFriction(0.0f);
    slippery->SetStaticFriction(0.0f);
    // Minimum takes the smaller friction of the two surfaces: against ground of 0.6 that averages,
    // the pair gets 0, where averaging would still give 0.3.
    slippery->SetFrictionCombine(engine::PhysicMaterialCombine::Minimum);
    capsule->SetSharedMaterial(slippery);
}

engine::Animator* AddAnimator(GameObject* root) {
    auto* animator = root->AddComponent<engine::Animator>();
    // When the controller cannot be loaded this sets none, and the character is still built, only
    // without animation.
    animator->SetRuntimeAnimatorController(CharacterTemplates::HumanController());
    // Root motion lets clips that move the root move the character itself. The culling mode skips
    // writing the bones while the character is out of sight but keeps the animation states
    // running.
    animator->SetApplyRootMotion(true);
    animator->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    return animator;
}

// Each call makes a new material, so recolouring one character leaves the others alone. The
// renderer or colour manager that receives it shares ownership.
std::shared_ptr<engine::Material> Colour(const std::string& name, const engine::Color& colour) {
    auto material = std::make_shared<engine::Material>();
    material->SetName(name);
    material->SetColor(colour);
    return material;
}

// Every gun of the catalogue "Weapons/GunPrefabs" in the right hand, pointing forward; the gun module
// shows the selected one.
void AttachGuns(GameObject* root) {
    // The catalogue is data that refers to types by name, so these must be registered before the
    // load.
    RegisterTypes();
    auto* catalogue = engine::Resources::Load<GunPrefabsScriptableObject>("Weapons/GunPrefabs");
    // The path repeats the bone names of the table from the armature down, so BuildRig must have
    // run, and renaming any bone on the way breaks the lookup.
    engine::Transform* hand =
        root->transform()->Find("Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand");
    // A missing catalogue leaves the character without guns and without a message here, while a
    // missing hand is logged, as it means rig and path disagree.
    if (!catalogue)
        return;
    if (!hand) {
        engine::Debug::LogErrorFormat("Character template '{0}' has no right hand for its guns.",
                                      root->name());
        return;
    }
    for (const auto& prefab : catalogue->weaponLauncherPrefabs) {
        if (!prefab)
            continue;
        GameObject* gun = engine::Instantiate(prefab.get(), hand);
        // The position is local to the hand but the rotation is set in world space from the root,
        // so the gun points where the character faces however the hand bone is turned. It must
        // follow the parenting done by Instantiate.
        gun->transform()->SetLocalPosition({0.0f, 0.0f, 0.05f});
        gun->transform()->SetRotation(root->transform()->rotation());
        // All guns sit in the same hand, so each starts hidden and none shows until it is
        // selected.
        gun->SetActive(false);
    }
}

// The melee fighter with its attack zone, a trigger a little ahead of the chest that collects the
// characters tagged as its targets.
void AddFighter(GameObject* root, bool isPlayer) {
    // The zone uses the IgnoreRaycast layer, which the player's ground and climb masks leave out,
    // so those rays do not stop at this box.
    GameObject* zone = Child(root, "AttackZone", Layers::IgnoreRaycast);
    zone->transform()->SetLocalPosition({0, 1.1f, 0.7f});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Centred at 1.1 up and 0.7 ahead, the box reaches from 0.5 to 1.7 in height and from 0.25 to
    // 1.15 in front of the root.
    box->SetSize({0.8f, 1.2f, 0.9f});
    // Player and pedestrian target each other's tag. Pedestrians carry the Enemy tag themselves,
    // so they do not collect one another.
    zone->AddComponent<AttackZone>()->targetTags = {isPlayer ? Tags::Enemy : Tags::Player};

    auto* fighter = root->AddComponent<AdvancedFightController>();
    fighter->isPlayer = isPlayer;
    fighter->movementDefinitions =
        engine::Resources::Load<FightMovementDefinitions>(CharacterTemplates::FightMovements);
    fighter->movementTids = {"Jab", "PunchCombo", "KickCombo"};
    // Only the player gets a magic movement; for a pedestrian the list keeps its default.
    if (isPlayer)
        fighter->magicTids = {"MagicBlast"};
    // Reads the source already on the root, so the builders add the AudioSource before calling
    // this.
    fighter->audioSource = root->GetComponent<engine::AudioSource>();
}

// The two players differ only in name, colours and whether they fly. The first colour is the one
// worn at the start; both go to the colour manager.
GameObject* BuildPlayer(const std::string& name, const engine::Color& first, const engine::Color& second,
                        bool flies) {
    engine::Runtime& runtime = *engine::Runtime::Current();
    GameObject* root = GameObject::Create(name, &runtime.templateScene());
    root->SetTag(Tags::Player);
    root->SetLayer(Layers::Player);
    AddAnimator(root);
    AddBody(root, 1.0f);
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<PlayerAnimatorHandler>();
    auto* motor = root->AddComponent<CharacterControl>();
    motor->optimizedForAI = false;
    motor->_isPlayer = true;
    // The player's own layer is left out so that a ground ray starting within the body does not
    // take it for the floor.
    motor->groundRaycastMask = ~((1u << Layers::Player) | (1u << Layers::IgnoreRaycast));
    root->AddComponent<Health>();
    root->AddComponent<Armor>();
    root->AddComponent<EnergyScript>();
    root->AddComponent<RigidbodyHelper>();
    root->AddComponent<RagdollHelper>()->hipsForwardDirection = HipsForwardDirection::Forward;
    root->AddComponent<RagdollInteractor>();
    root->AddComponent<HitHandler>();
    // Added but switched off, so the player is not steered by it until something enables it.
    root->AddComponent<PlayerNavigator>()->SetEnabled(false);
    root->AddComponent<PlayerMonitor>();
    root->AddComponent<BikeDriver>();
    root->AddComponent<CarDriver>();
    root->AddComponent<BicycleDriver>();
    root->AddComponent<GyroboardDriver>();
    root->AddComponent<SkateboardDriver>();
    root->AddComponent<HelicopterDriver>();
    root->AddComponent<TankDriver>();
    root->AddComponent<MechDriver>();
    root->AddComponent<AirplaneDriver>();
    AddFighter(root, true);
    root->AddComponent<ShotController>();
    root->AddComponent<GrenadeThrowController>();
    root->AddComponent<GlideController>();
    // This call must stay ahead of AddRope, which picks up the body centre marker made here.
    AddClimbParts(root, Layers::Player);
    AddRope(root, Layers::Player);
    if (flies)
        root->AddComponent<FlyController>()->flyStyle = FlyController::FlyStyle::Mechanic;
    root->AddComponent<WeaponInventory>();
    root->AddComponent<AimingController>();
    root->AddComponent<ItemsCollector>();
    root->AddComponent<CharacterRotator>();
    root->AddComponent<CharacterModesHandler>();
    root->AddComponent<PlayerController>();
    root->AddComponent<ClothesManager>();
    root->AddComponent<Resetor>();
    // The skeleton has to exist before AttachGuns looks for the right hand and before the skin
    // below asks for the hips.
    BuildRig(root, Layers::Player);
    AttachGuns(root);

    GameObject* model = Child(root, "Model", Layers::Player);
    auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(engine::CreatePrimitiveMesh(engine::PrimitiveType::Capsule));
    // The skin is bound to the hips, so its bounds go with the skeleton, also when the ragdoll
    // moves away from the root.
    skin->SetRootBone(root->transform()->Find("Armature/Hips"));
    auto* colours = root->AddComponent<PlayerColorManager>();
    colours->_renderer = skin;
    // The list is filled before its first entry goes to the renderer, so skin and colour manager
    // share the same material object.
    colours->materials = {Colour(name + " 1", first), Colour(name + " 2", second)};
    skin->SetSharedMaterial(colours->materials[0]);
    HumanFireEffects::Build(root, model);
    return root;
}

// Follows the same steps as BuildPlayer with a smaller set. There are no climb, rope or flying
// parts, no inventory or player controller, and AttachGuns is not called, so the gun module starts
// without guns in the hand.
GameObject* BuildPedestrian() {
    engine::Runtime& runtime = *engine::Runtime::Current();
    GameObject* root = GameObject::Create("Pedestrian", &runtime.templateScene());
    root->SetTag(Tags::Enemy);
    root->SetLayer(Layers::Enemy);
    AddAnimator(root);
    AddBody(root, 1.0f);
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<PlayerAnimatorHandler>();
    // The motor keeps its default fields here, whereas BuildPlayer sets the AI, player and ground
    // mask fields itself.
    root->AddComponent<CharacterControl>();
    root->AddComponent<Health>();
    root->AddComponent<RigidbodyHelper>();
    root->AddComponent<RagdollHelper>()->hipsForwardDirection = HipsForwardDirection::Forward;
    root->AddComponent<RagdollInteractor>();
    root->AddComponent<HitHandler>();
    root->AddComponent<BikeDriver>();
    root->AddComponent<CarDriver>();
    root->AddComponent<BicycleDriver>();
    root->AddComponent<GyroboardDriver>();
    root->AddComponent<SkateboardDriver>();
    // Passing false makes the fighter target the Player tag and leaves out the magic movement.
    AddFighter(root, false);
    root->AddComponent<ShotController>();
    root->AddComponent<CharacterModesHandler>();
    root->AddComponent<Resetor>();
    BuildRig(root, Layers::Enemy);
    GameObject* model = Child(root, "Model", Layers::Enemy);
    auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(engine::CreatePrimitiveMesh(engine::PrimitiveType::Capsule));
    // One fixed grey and no colour manager, so there is no second colour to switch to.
    skin->SetSharedMaterial(Colour("Pedestrian", {0.4f, 0.4f, 0.45f, 1}));
    HumanFireEffects::Build(root, model);
    HumanFireEffects::BuildSkeletonEmitter(root);
    return root;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CharacterTemplates::HumanController() {
    return engine::AnimatorController::LoadResource(engine::ContentRoot(), "Animators/Human");
}

// Each character is looked up separately, so a second call returns the same objects and one that
// already exists is not rebuilt. Hero is index 0 and Heroine index 1; only Heroine is built with
// the fly module.
std::vector<GameObject*> CharacterTemplates::PlayerCharacters() {
    GameObject* hero = Find("Hero");
    if (!hero)
        hero = BuildPlayer("Hero", {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.8f, 1}, false);
    GameObject* heroine = Find("Heroine");
    if (!heroine)
        heroine = BuildPlayer("Heroine", {0.1f, 0.6f, 0.2f, 1}, {0.9f, 0.8f, 0.1f, 1}, true);
    return {hero, heroine};
}

GameObject* CharacterTemplates::Pedestrian() {
    // The name must match the one BuildPedestrian gives its root, or each call would build another
    // template.
    GameObject* pedestrian = Find("Pedestrian");
    return pedestrian ? pedestrian : BuildPedestrian();
}

}  // namespace game
