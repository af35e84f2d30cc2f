// FightController: a simple melee module: a punch and a kick played by the animator's "Fight", "Punch"
// and "Kick" parameters, with damage dealt by the clips' events through the fighter's attack zone. The
// player's controller uses AdvancedFightController instead; only the animation events reach this one, on
// a character whose template carries it.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class AudioSource;
}

namespace game {

class AttackZone;
class PlayerAnimatorHandler;
class VehicleComponents;

class FightController : public engine::MonoBehaviour, public ICharacterModule {
public:
    FightController() = default;
    FightController(const FightController& other);

    float stayFightingDuration = 2.0f;
    float punchDamage = 10.0f;
    float kickDamage = 100.0f;
    engine::Ref<engine::Transform> kickPosition;
    engine::Ref<engine::AudioSource> zdrojZvuku;
    std::vector<std::shared_ptr<engine::AudioClip>> klipy;
    engine::Vector3 attackZoneKickScale{3.0f, 3.0f, 3.0f};
    engine::Vector3 attackZoneNormalScale{1.4f, 1.4f, 1.4f};

    void Awake() override;

    void Run() override;
    bool Running() override;
    void Stop() override;
    void Control(bool attackHeld);
    void kick(bool attackHeld);

    // Animation events.
    void OnPunch();
    void OnKick();
    void OffKick();

    static void Describe(engine::TypeBuilder<FightController>& t);

private:
    void Control(bool attackHeld, bool kicking);
    void PlayRandomClip();
    void KickRider(VehicleComponents* vehicle);

    // Runtime state
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AttackZone> attackZone;
    engine::Vector3 attackZoneCurrentPos;
    DurationTimer fightTimer;
};

}  // namespace game
