// DeathBloodManager: shows a blood object for 3 seconds of game time after its object's Health dies.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"

namespace game {

class Health;

class DeathBloodManager : public engine::MonoBehaviour, public IResetable {
public:
    engine::Ref<engine::GameObject> bloodObject;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ResetStates() override;

    static void Describe(engine::TypeBuilder<DeathBloodManager>& t);

private:
    void OnDie();
    void SetBloodVisible(bool visible);

    // Runtime state
    engine::Ref<Health> health;
    DurationTimer hideBloodTimer{false};
};

}  // namespace game
