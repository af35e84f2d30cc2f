/*
 * Writes one log line per trigger callback, with the other collider's name; Stay lines repeat for
 * as long as the contact lasts.
 */
#include "game/core/world/ColliderTester.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

void ColliderTester::OnTriggerEnter(engine::Collider* other) {
    engine::Debug::Log("Enter " + other->name());
}

void ColliderTester::OnTriggerStay(engine::Collider* other) {
    engine::Debug::Log("Stay " + other->name());
}

}  // namespace game
