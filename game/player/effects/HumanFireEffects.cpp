/*
 * Assembles effect objects in code and hands them to the components that run them. Each effect is
 * a child object with one particle system and one controlling component, and Build stores those
 * controllers in the HumanFireManager it adds to the root. Playing is left to that manager, so the
 * systems are created silent.
 */
#include "game/player/effects/HumanFireEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameTypes.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/player/effects/SkeletonEmitter.h"
#include "game/player/effects/SkeletonMappingScriptableObject.h"
#include "game/ui/clothes/ClothesManager.h"

namespace game {

namespace {

// Keeping the local transform (false) puts the new child at its parent's origin, and it takes the
// parent's layer.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name, parent->scene());
    o->transform()->SetParent(parent->transform(), false);
    o->SetLayer(parent->layer());
    return o;
}

// A small steady emitter that waits to be played.
void AddParticles(engine::GameObject* o, float startSize, float gravityModifier) {
    // At 20 particles a second living 0.8 seconds, about 16 are alive at once. A negative
    // gravityModifier makes them rise, a positive one makes them sink.
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().startLifetime = 0.8f;
    system->main().startSpeed = 0.5f;
    system->main().startSize = startSize;
    system->main().gravityModifier = gravityModifier;
    system->emission().rateOverTime = 20.0f;
    system->shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = 0.3f;
}

template <typename T>
T* Effect(engine::GameObject* effects, const char* name, float startSize, float gravityModifier) {
    // The particle system goes on before T because ParticlesGroup collects its systems only once
    // and would miss any added after that.
    engine::GameObject* o = Child(effects, name);
    AddParticles(o, startSize, gravityModifier);
    return o->AddComponent<T>();
}

}  // namespace

HumanFireManager* HumanFireEffects::Build(engine::GameObject* root, engine::GameObject* bodyMesh) {
    engine::GameObject* effects = Child(root, "Effects");
    effects->transform()->SetLocalPosition({0, 1.0f, 0});
    auto* fire = root->AddComponent<HumanFireManager>();
    fire->particlesGroup = Effect<ParticlesGroup>(effects, "Fire", 0.4f, -0.2f);
    fire->rendererUpdater = Effect<MeshEffect>(effects, "FireMesh", 0.15f, -0.1f);
    fire->acidRendererUpdater = Effect<MeshEffect>(effects, "AcidMesh", 0.1f, 0.1f);
    fire->electricParticlesGroup = Effect<ParticlesGroup>(effects, "Electric", 0.1f, 0.0f);
    fire->electricRendererUpdater = Effect<MeshEffect>(effects, "ElectricMesh", 0.05f, 0.0f);
    // The AudioSource and ClothesManager are looked up on the root now, so both must be there
    // before Build is called. Without them the manager plays no yells and puts its mesh effects on
    // the body mesh.
    fire->audioSource = root->GetComponent<engine::AudioSource>();
    fire->mesh = bodyMesh;
    fire->clothesManager = root->GetComponent<ClothesManager>();
    return fire;
}

SkeletonEmitter* HumanFireEffects::BuildSkeletonEmitter(engine::GameObject* root) {
    auto* emitter = root->AddComponent<SkeletonEmitter>();
    // If this bone is not found, fireParent stays empty and the emitter leaves the fire where it
    // was spawned.
    emitter->fireParent = root->transform()->Find("Armature/Hips/Spine/Chest");
    // The mapping's skeleton templates name the game's types.
    RegisterTypes();
    emitter->mapping = engine::Resources::Load<SkeletonMappingScriptableObject>("Skeletons/SkeletonMapping");
    return emitter;
}

}  // namespace game
