/*
 * Looks the player up once at the start and then places this object at his world position each
 * frame, raised by aimHeight.
 */
#include "game/ai/enemies/VirtualPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void VirtualPlayer::Describe(engine::TypeBuilder<VirtualPlayer>& t) {
    engine::Field(t, "aimHeight", &VirtualPlayer::aimHeight);
}

void VirtualPlayer::Start() {
    // The player must be registered by now, as Update does not search again.
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        playerTransform = player->transform();
}

void VirtualPlayer::Update() {
    if (playerTransform)
        transform()->SetPosition(playerTransform->position() + engine::Vector3::up * aimHeight);
}

}  // namespace game
