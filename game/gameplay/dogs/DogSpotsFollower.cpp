#include "game/gameplay/dogs/DogSpotsFollower.h"

#include "engine/core/GameObject.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void DogSpotsFollower::Awake() {
    Follow();
}

// Before the dog manager's own start spawns the dogs at their spots (the follower comes first on the object).
void DogSpotsFollower::Start() {
    Follow();
}

void DogSpotsFollower::LateUpdate() {
    Follow();
}

void DogSpotsFollower::Follow() {
    // The player may come later, or anew after a switch of character.
    if (!player)
        if (engine::GameObject* found = ServiceLocator::GetGameObject(Tags::Player, false))
            player = found->transform();
    if (!player)
        return;
    transform()->SetPosition(player->position());
    transform()->SetRotation(engine::Quaternion::Euler(0, player->eulerAngles().y, 0));
}

}  // namespace game
