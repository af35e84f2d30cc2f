// autoTarget: moves its object from target to target at `speed`, looping through the list; an empty list
// leaves it alone.
#pragma once

#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class autoTarget : public engine::MonoBehaviour {
public:
    float speed = 0.0f;
    std::vector<engine::Ref<engine::Transform>> targets;
    int count = 0;
    int next = 0;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<autoTarget>& t) {
        engine::Field(t, "speed", &autoTarget::speed);
        engine::Field(t, "targets", &autoTarget::targets);
        engine::Field(t, "count", &autoTarget::count);
        engine::Field(t, "next", &autoTarget::next);
    }

private:
    int After(int index) const { return index + 1 < static_cast<int>(targets.size()) ? index + 1 : 0; }
};

}  // namespace game
