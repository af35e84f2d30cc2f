#include "game/player/exotic/Destroyer.h"

#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/exotic/IExplosion.h"

namespace game {

void Destroyer::Awake() {
    health = CustomUnityExtensions::GetComponentSafe<Health>(this);
    explosion = GetComponent<IExplosion>();
    explosionComponent = dynamic_cast<engine::Component*>(explosion);
    if (!explosion)
        engine::Debug::LogError("Component 'game::IExplosion' not found on game object with name '" +
                                gameObject()->name() + "'.");
}

void Destroyer::Update() {
    if (!health || !explosionComponent)
        return;
    if (health->GetCurrentHealth() != 0.0f) {
        exploded = false;
        return;
    }
    // The explosion may remove the object; explode once, not every frame the health stays at zero.
    if (exploded)
        return;
    exploded = true;
    explosion->Explode();
}

}  // namespace game
