// saveHidingScript: an object the player finds once: touching it sets the preference `Nazev` to 1, and from
// the next scene load on it is gone.
#pragma once

#include <string>
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class saveHidingScript : public engine::MonoBehaviour {
public:
    std::string Nazev;
    int id = 0;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<saveHidingScript>& t) {
        engine::Field(t, "Nazev", &saveHidingScript::Nazev);
        engine::Field(t, "id", &saveHidingScript::id);
    }
};

}  // namespace game
