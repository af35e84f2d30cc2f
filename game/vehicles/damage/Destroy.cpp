/*
 * Polls the distance to the player in a coroutine that Start launches and that ends when it hides
 * the object. The player is looked up once, in Start.
 */
#include "game/vehicles/damage/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void Destroy::Describe(engine::TypeBuilder<Destroy>& t) {
    engine::Field(t, "clearDistance", &Destroy::clearDistance);
    engine::Field(t, "interval", &Destroy::interval);
}

void Destroy::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        playerTransform = player->transform();
    StartCoroutine(CheckDistance());
}

engine::IEnumerator Destroy::CheckDistance() {
    while (true) {
        co_yield engine::WaitForSeconds{interval};
        // Without a player the loop goes on, and the wait above still spaces out its rounds.
        if (!playerTransform)
            continue;
        playerDistance = engine::Vector3::Distance(transform()->position(), playerTransform->position());
        // At exactly clearDistance the object stays visible.
        if (playerDistance > static_cast<float>(clearDistance)) {
            gameObject()->SetActive(false);
            co_return;
        }
    }
}

}  // namespace game
