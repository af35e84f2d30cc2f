// PlayerGunBar: the HUD line of the gun in hand: its name and loaded/reserve ammunition ("{0} {1}/{2}",
// the flamethrower's load in percent), or text 4007 while no gun is out.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class ShotController;

class PlayerGunBar : public engine::MonoBehaviour {
public:
    // The line; the text on this object when not set.
    engine::Ref<engine::Text> _gunText;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerGunBar>& t);

private:
    // Runtime state
    engine::Ref<ShotController> shotController;
};

}  // namespace game
