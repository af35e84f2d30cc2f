// Skeleton: on a skeleton template (what is left of a burned, dissolved or electrocuted person); the
// fire taken over from the body is moved under fireParent.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class Skeleton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> fireParent;

    static void Describe(engine::TypeBuilder<Skeleton>& t);
};

}  // namespace game
