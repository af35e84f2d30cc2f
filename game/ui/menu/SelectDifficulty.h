// SelectDifficulty: keeps three difficulty toggles exclusive (nothing is stored).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Toggle;
}

namespace game {

class SelectDifficulty : public engine::MonoBehaviour {
public:
    void SelectEasy(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard);
    void SelectMed(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard);
    void SelectHard(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard);
};

}  // namespace game
