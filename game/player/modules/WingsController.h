// WingsController: the wing-beat settings of a winged character, one per flight direction; the fly module
// asks them before it adds wing forces.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/modules/WingsAnimationSettings.h"

namespace game {

class WingsController : public engine::MonoBehaviour {
public:
    WingsAnimationSettings upWingsAnimationSettings;
    WingsAnimationSettings idleWingsAnimationSettings;
    WingsAnimationSettings leftWingsAnimationSettings;
    WingsAnimationSettings rightWingsAnimationSettings;
    WingsAnimationSettings frontWingsAnimationSettings;
    WingsAnimationSettings backWingsAnimationSettings;

    // Ends every setting but the one kept.
    void DeactivateOther(const WingsAnimationSettings& keep);
    void DeactivateAll();

    static void Describe(engine::TypeBuilder<WingsController>& t);

private:
    template <typename F>
    void ForEach(F f) {
        for (WingsAnimationSettings* s :
             {&upWingsAnimationSettings, &idleWingsAnimationSettings, &leftWingsAnimationSettings,
              &rightWingsAnimationSettings, &frontWingsAnimationSettings, &backWingsAnimationSettings})
            f(*s);
    }
};

}  // namespace game
