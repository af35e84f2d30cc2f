/*
 * Runs one point through its cycle: switched off, armed and waiting for the player, then holding a
 * vehicle. Activate arms it, and Update moves it on at intervals, with the spawn flag telling
 * waiting from holding. Switching the object off ends the cycle and, through OnDisable, tells the
 * listeners.
 */
#include "game/ai/spawners/TankSpawnPoint.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "game/ai/spawners/DistantTankDestroyer.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

// Every point starts inactive; that first switch-off is no deactivation.
void TankSpawnPoint::Awake() {
    gameObject()->SetActive(false);
    // Set after the switch-off, because OnDisable reads it to tell the two cases apart.
    awake = true;
}

engine::Transform* TankSpawnPoint::Player() {
    if (!player)
        if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::Player, false))
            player = o->transform();
    return player.get();
}

void TankSpawnPoint::Activate(engine::GameObject* template_) {
    tank = nullptr;
    spawn = false;
    lostDistant = false;
    prefab = template_;
    checkTimer.FakeDone(1.0f);
    gameObject()->SetActive(true);
    OnActivate.Raise(this);
}

// Without a player the distance is infinite: the point makes no vehicle, yet still counts as far
// enough away for the spawner to activate it.
float TankSpawnPoint::GetPlayerDistance() {
    engine::Transform* p = Player();
    return p ? engine::Vector3::Distance(transform()->position(), p->position()) : engine::Mathf::Infinity;
}

void TankSpawnPoint::SetLostDistant(const engine::Vector3& position) {
    lostDistantPosition = position;
    lostDistant = true;
}

void TankSpawnPoint::OnDisable() {
    if (awake)
        OnDeactivate.Raise(this);
}

void TankSpawnPoint::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    if (spawn) {
        if (!tank) {
            // A vehicle taken away 10 m from the point re-arms it with the same template; at 40 m,
            // or with no report, the point switches off.
            if (lostDistant &&
                engine::Vector3::Distance(lostDistantPosition, transform()->position()) < RearmDistance)
                spawn = false;
            else
                gameObject()->SetActive(false);
        }
    } else if (GetPlayerDistance() < SpawnDistance && prefab) {
        spawn = true;
        tank = engine::Instantiate(prefab.get(), transform()->position(), transform()->rotation());
        if (auto* destroyer = tank ? tank->GetComponent<DistantTankDestroyer>() : nullptr)
            destroyer->SpawnPoint = this;
    }
    // A report holds for one check, so an old one cannot excuse a later loss.
    lostDistant = false;
}

}  // namespace game
