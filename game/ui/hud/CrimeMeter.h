// CrimeMeter: the wanted stars; star i (from 0) is shown exactly while the wanted level is above i.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CrimeManager;

class CrimeMeter : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> stars;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CrimeMeter>& t);

private:
    // Runtime state
    engine::Ref<CrimeManager> crimeManager;
};

}  // namespace game
