/*
 * Fresh dumpster and wreck swap places under a root that stays put. ContainerParameters calls
 * OnDestroyDumpster to show the wreck, and Update undoes either kind of damage once the player is
 * far enough away not to see it happen. Awake records the fresh dumpster's pose, so it has to run
 * before anything moves it.
 */
#include "game/traffic/garbage/DumpsterController.h"

#include "engine/data/Field.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageSettings.h"

namespace game {

void DumpsterController::Describe(engine::TypeBuilder<DumpsterController>& t) {
    engine::Field(t, "FreshDumpster", &DumpsterController::FreshDumpster);
    engine::Field(t, "Wreck", &DumpsterController::Wreck);
}

void DumpsterController::Awake() {
    if (FreshDumpster) {
        defaultPosition = FreshDumpster->transform()->position();
        defaultRotation = FreshDumpster->transform()->rotation();
        containerParameters = FreshDumpster->GetComponent<ContainerParameters>();
    }
    if (Wreck)
        rigidbody = Wreck->GetComponent<engine::Rigidbody>();
    Revive();
}

void DumpsterController::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerHealth = player->GetComponent<Health>();
}

float DumpsterController::PlayerDistance() const {
    // With no player health found the distance is 0, which never counts as far, so nothing is
    // restored.
    return playerHealth
               ? engine::Vector3::Distance(playerHealth->transform()->position(), transform()->position())
               : 0.0f;
}

void DumpsterController::Revive() {
    if (FreshDumpster) {
        FreshDumpster->transform()->SetPositionAndRotation(defaultPosition, defaultRotation);
        FreshDumpster->SetActive(true);
    }
    if (Wreck)
        Wreck->SetActive(false);
}

void DumpsterController::OnDestroyDumpster() {
    // Both objects are needed; with one absent, the street would be left with nothing to show or
    // nothing to revive.
    if (!FreshDumpster || !Wreck)
        return;
    Wreck->transform()->SetPositionAndRotation(FreshDumpster->transform()->position(),
                                               FreshDumpster->transform()->rotation());
    FreshDumpster->SetActive(false);
    Wreck->SetActive(true);
    if (rigidbody) {
        engine::Vector3 away = Wreck->transform()->position() - transform()->position();
        const float d = away.magnitude();
        // A wreck almost exactly at the root has no usable direction and is thrown straight up,
        // which also avoids a division by zero.
        away = d > 0.01f ? away / d : engine::Vector3::up;
        // The force fades linearly: full at the root, half at half the radius, zero from the
        // radius outwards.
        const float falloff =
            1.0f - std::min(d, GarbageSettings::ExplosionRadius) / GarbageSettings::ExplosionRadius;
        rigidbody->AddForce((away + engine::Vector3::up * 0.5f) *
                            (GarbageSettings::ExplosionForce * falloff));
    }
    TrackDestroyTimer.Run(GarbageSettings::TimeToDestroyWrack);
}

void DumpsterController::Update() {
    const bool far = PlayerDistance() > GarbageSettings::ClearDistance;
    if (WreckShown() && far && TrackDestroyTimer.Done()) {
        TrackDestroyTimer.Stop();
        Revive();
    }
    if (containerParameters && containerParameters->PhysicActivated() && far) {
        containerParameters->ReturnToDefaultPose();
        Revive();
        // Clears PhysicActivated, so this block runs once per knock, and removes the body after
        // the pose is restored.
        containerParameters->DeactivatePhysic();
    }
}

}  // namespace game
