// Editor data only: the objects listed for static batching. It does nothing at run time.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class StaticBatching : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> gos;

    static void Describe(engine::TypeBuilder<StaticBatching>& t);
};

}  // namespace game
