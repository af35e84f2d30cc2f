// PlayerCreator: makes the player in the game scene, before its first frame, from the character template
// that the player save selects, at the object tagged "PlayerInitPosition", painted with the saved colour.
// A scene that already holds an object tagged "Player" keeps it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class PlayerCreator : public engine::MonoBehaviour {
public:
    // Indexed by the save's characterIndex; each template is tagged "Player".
    std::vector<engine::Ref<engine::GameObject>> playerPrefabs;

    void Awake() override;

    static void Describe(engine::TypeBuilder<PlayerCreator>& t);
};

}  // namespace game
