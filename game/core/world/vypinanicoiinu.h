// vypinanicoiinu: shows `child` only while the player is within hideDistance of this object, checked at
// once and then every 2 seconds.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class vypinanicoiinu : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> child;
    float hideDistance = 50.0f;
    bool tank = false;

    void Start() override;
    void CheckDistance();

    static void Describe(engine::TypeBuilder<vypinanicoiinu>& t) {
        engine::Field(t, "child", &vypinanicoiinu::child);
        engine::Field(t, "hideDistance", &vypinanicoiinu::hideDistance);
        engine::Field(t, "tank", &vypinanicoiinu::tank);
        t.Method("CheckDistance", &vypinanicoiinu::CheckDistance);
    }

private:
    // Runtime state
    engine::Ref<engine::GameObject> player;
};

}  // namespace game
