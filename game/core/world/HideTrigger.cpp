/*
 * Deactivates its whole object on the player's entry or at Start; the preference is read only
 * there, so setting it to 1 later hides nothing by itself.
 */
#include "game/core/world/HideTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/services/Tags.h"

namespace game {

void HideTrigger::Start() {
    if (engine::PlayerPrefs::GetInt("tutorial") == 1)
        gameObject()->SetActive(false);
}

void HideTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(Tags::Player))
        gameObject()->SetActive(false);
}

}  // namespace game
