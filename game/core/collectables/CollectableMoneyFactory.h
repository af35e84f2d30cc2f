// CollectableMoneyFactory: makes a money drop worth the given value from its template.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CollectableMoney;

class CollectableMoneyFactory : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> moneyPrefab;

    CollectableMoney* Create(int value);

    static void Describe(engine::TypeBuilder<CollectableMoneyFactory>& t);
};

}  // namespace game
