// GarageControlZone: the trigger zone at a garage's entrance. While the player stands in it the on-foot
// panel shows the garage button, whose press opens or closes the doors; a car the player drives into it
// opens shut doors; once the player has gone more than 20 m away the doors close.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class GamePanel;
class GarageDoors;
class PlayerRespawner;

class GarageControlZone : public engine::MonoBehaviour {
public:
    static constexpr float CloseDoorsDistance = 20.0f;

    engine::Ref<GarageDoors> doors;

    GarageControlZone() = default;
    GarageControlZone(const GarageControlZone& other) : engine::MonoBehaviour(other), doors(other.doors) {}

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    bool IsPlayerIn() const { return isPlayerIn; }
    float Distance() const { return dist; }

    static void Describe(engine::TypeBuilder<GarageControlZone>& t);

private:
    void OnAfterRespawn() { isPlayerIn = false; }

    // Runtime state
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<PlayerRespawner> playerRespawner;
    engine::Ref<engine::Transform> player;
    bool isPlayerIn = false;
    bool distanceControl = false;
    float dist = 0.0f;
};

}  // namespace game
