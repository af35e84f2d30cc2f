/*
 * Times a wreck's life from Start and destroys its object when the time is up, passing on pushes
 * until then.
 */
#include "game/vehicles/damage/WreckDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void WreckDestroyer::Describe(engine::TypeBuilder<WreckDestroyer>& t) {
    t.Method("AddForceVehicle", &WreckDestroyer::AddForceVehicle);
}

void WreckDestroyer::Start() {
    timer.Run(Lifetime);
    if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::Player, false))
        player = o->transform();
}

void WreckDestroyer::Update() {
    if (timer.Done())
        engine::Object::Destroy(gameObject());
}

// Registered under the same name as the vehicle's method, so one by-name push works on either.
// Without a body or player it does nothing.
void WreckDestroyer::AddForceVehicle(float power) {
    if (auto* body = GetComponent<engine::Rigidbody>(); body && player)
        body->AddForce(player->forward() * power, engine::ForceMode::Impulse);
}

}  // namespace game
