// AttackZone: a trigger volume in front of a fighter. Every physics step it picks, among the living
// targets overlapping it (colliders with one of targetTags), the one nearest to the zone on the ground
// plane and latches it while the overlap lasts; punches and kicks hit TargetHealth.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/services/TriggerMonitor.h"

namespace engine {
class Collider;
}

namespace game {

class Health;

class AttackZone : public engine::MonoBehaviour {
public:
    std::vector<std::string> targetTags{"Player"};

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

    // A target stayed in the zone in the current or the previous physics step.
    bool IsIn() const { return targetTrigger.IsTriggered(); }
    Health* TargetHealth() const;
    // The Health on the collider's object, or the one its damage redirect names.
    static Health* GetOtherHealth(const engine::Collider* collider);

    static void Describe(engine::TypeBuilder<AttackZone>& t);

private:
    // Zones placed deeper than directly under their character's root switch themselves off.
    void DeactivateIfNested();

    // Runtime state
    engine::Ref<Health> targetHealth;
    TriggerMonitor targetTrigger;
};

}  // namespace game
