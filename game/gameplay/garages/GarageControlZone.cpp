/*
 * Works the doors from the garage's entrance in three ways: the garage button, a player's car
 * driving in, and the player's distance. Entering on foot sets isPlayerIn for the button and
 * distanceControl for the distance check. Leaving the trigger clears just the first, so the
 * distance is still watched after the player has walked out. A respawn clears isPlayerIn as well.
 */
#include "game/gameplay/garages/GarageControlZone.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/ui/hud/GamePanel.h"

namespace game {

void GarageControlZone::Describe(engine::TypeBuilder<GarageControlZone>& t) {
    engine::Field(t, "doors", &GarageControlZone::doors);
}

void GarageControlZone::Awake() {
    gamePanel = ServiceLocator::Get<GamePanel>(false);
    playerRespawner = ServiceLocator::Get<PlayerRespawner>(false);
    if (playerRespawner)
        playerRespawner->AfterRespawn.Add(this, &GarageControlZone::OnAfterRespawn);
}

void GarageControlZone::OnDestroy() {
    if (playerRespawner)
        playerRespawner->AfterRespawn.Remove(this, &GarageControlZone::OnAfterRespawn);
}

void GarageControlZone::OnTriggerEnter(engine::Collider* other) {
    if (!other)
        return;
    if (other->CompareTag(Tags::Player)) {
        if (gamePanel)
            gamePanel->garageControlZone = this;
        isPlayerIn = true;
        player = other->transform();
        distanceControl = true;
        return;
    }
    if (!other->CompareTag(Tags::Vehicle))
        return;
    // The vehicle must be in player mode and the doors fully shut; doors already on the move are
    // left alone.
    auto* modes = other->GetComponent<VehicleModesHandler>();
    if (modes && modes->mode == VehicleMode::Player && doors && doors->State == GarageDoorsState::Closed)
        doors->Open();
}

void GarageControlZone::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(Tags::Player))
        isPlayerIn = false;
}

void GarageControlZone::Update() {
    if (!doors)
        return;
    if (isPlayerIn && InputUtils::GarageDoors.IsDown()) {
        // A press also reverses moving doors: Closing turns to Opening, and Opening turns to
        // Closing.
        if (doors->State == GarageDoorsState::Closed || doors->State == GarageDoorsState::Closing)
            doors->Open();
        else
            doors->Close();
    }
    // One close per visit: the flag drops after it and is set again when the player next enters.
    if (distanceControl && player) {
        dist = engine::Vector3::Distance(player->position(), transform()->position());
        if (dist > CloseDoorsDistance) {
            doors->Close();
            distanceControl = false;
        }
    }
}

}  // namespace game
