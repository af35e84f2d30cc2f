/*
 * Lights a molotov's fire and lets it die down. Ignition sets the starting size and lift and
 * places the mark; Update then fades size, sound and lift until the size reaches 0.5, and a new
 * Ignition restarts the shrinking.
 */
#include "game/player/effects/DecalInstanced.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Decal.h"

namespace game {

void DecalInstanced::Describe(engine::TypeBuilder<DecalInstanced>& t) {
    engine::Field(t, "DecalPrefab", &DecalInstanced::DecalPrefab);
    engine::Field(t, "Fire", &DecalInstanced::Fire);
    engine::Field(t, "Exlosion", &DecalInstanced::Exlosion);
    engine::Field(t, "End", &DecalInstanced::End);
}

void DecalInstanced::Start() {
    Audio = GetComponent<engine::AudioSource>();
}

void DecalInstanced::Ignition() {
    if (Fire) {
        Fire->main().gravityModifier = -0.1f;
        Fire->main().startSize = 1.5f;
    }
    const engine::Vector3 origin = transform()->position();
    // These are world directions, so the object's own rotation does not matter. Down comes first,
    // so the ground wins over a wall in reach.
    for (const engine::Vector3& direction :
         {engine::Vector3::down, engine::Vector3::forward, engine::Vector3::right, engine::Vector3::left,
          engine::Vector3::back}) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, direction, hit, MarkReach, engine::Physics::AllLayers,
                                      engine::QueryTriggerInteraction::Ignore))
            continue;
        if (DecalPrefab) {
            // Repeated ignitions keep one mark: the old one goes once a new surface is found.
            if (mark)
                engine::Object::Destroy(mark.get());
            mark = engine::Instantiate(DecalPrefab.get());
            if (auto* decal = mark ? mark->GetComponent<engine::Decal>() : nullptr)
                decal->Project(hit.point(), hit.normal());
        }
        if (Exlosion)
            Exlosion->SetRotation(engine::Quaternion::LookRotation(hit.normal()));
        return;
    }
}

void DecalInstanced::Update() {
    // From 1.5 at 0.1 per second the size takes about 10 seconds to reach 0.5; sound and gravity
    // then stop changing too.
    if (!Fire || Fire->main().startSize <= 0.5f)
        return;
    const float dt = engine::Time::deltaTime();
    Fire->main().startSize -= 0.1f * dt;
    if (Audio && Audio->volume() > 0.0f)
        Audio->SetVolume(Audio->volume() - 0.1f * dt);
    // Gravity eases from -0.1 to about -0.01 in 4.5 seconds, before the shrinking ends.
    if (Fire->main().gravityModifier < -0.01f)
        Fire->main().gravityModifier += 0.02f * dt;
}

}  // namespace game
