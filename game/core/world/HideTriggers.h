// HideTriggers: when the player first stays in the trigger, shows or hides each object by its `volba` entry
// (extra objects or entries are ignored). With `optimalization` the objects start hidden and hide again when
// the player leaves; without it the trigger goes away after its first use.
#pragma once

#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class HideTriggers : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objekty;
    std::vector<bool> volba;
    bool optimalization = false;
    bool Enter = false;

    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void Hide() { gameObject()->SetActive(false); }

    static void Describe(engine::TypeBuilder<HideTriggers>& t) {
        engine::Field(t, "objekty", &HideTriggers::objekty);
        engine::Field(t, "volba", &HideTriggers::volba);
        engine::Field(t, "optimalization", &HideTriggers::optimalization);
        engine::Field(t, "Enter", &HideTriggers::Enter);
        t.Method("Hide", &HideTriggers::Hide);
    }

private:
    void HideAll();
};

}  // namespace game
