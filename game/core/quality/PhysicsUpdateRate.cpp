#include "game/core/quality/PhysicsUpdateRate.h"

#include "engine/data/Field.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void PhysicsUpdateRate::Describe(engine::TypeBuilder<PhysicsUpdateRate>& t) {
    engine::Field(t, "updatesPerSecond", &PhysicsUpdateRate::updatesPerSecond);
}

void PhysicsUpdateRate::Start() {
    if (updatesPerSecond <= 0) {
        engine::Debug::LogErrorFormat(
            "PhysicsUpdateRate on '{0}' needs updatesPerSecond above 0, not {1}; the physics "
            "step stays as it is.",
            gameObject()->name(), updatesPerSecond);
        return;
    }
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(updatesPerSecond));
}

}  // namespace game
