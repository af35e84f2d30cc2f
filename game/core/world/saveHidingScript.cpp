#include "game/core/world/saveHidingScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/services/Tags.h"

namespace game {

void saveHidingScript::Awake() {
    if (engine::PlayerPrefs::GetInt(Nazev) == 1)
        gameObject()->SetActive(false);
}

void saveHidingScript::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(Tags::Player))
        engine::PlayerPrefs::SetInt(Nazev, 1);
}

}  // namespace game
