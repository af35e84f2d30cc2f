#include "game/ui/hud/PlayerArmorBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/status/Armor.h"

namespace game {

void PlayerArmorBar::Awake() {
    slider = GetComponent<engine::Slider>();
}

// The player is made with the scene, after the HUD may have woken.
void PlayerArmorBar::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        armor = player->GetComponent<Armor>();
}

void PlayerArmorBar::Update() {
    if (armor && slider)
        slider->SetValue(armor->CurrentArmor());
}

}  // namespace game
