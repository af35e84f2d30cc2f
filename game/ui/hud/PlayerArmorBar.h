// PlayerArmorBar: the player's armor (a fraction 0..1) on a slider.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
}

namespace game {

class Armor;

class PlayerArmorBar : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Runtime state
    engine::Ref<Armor> armor;
    engine::Ref<engine::Slider> slider;
};

}  // namespace game
