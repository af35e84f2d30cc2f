/*
 * Builds the player once in Awake: it picks a template index, makes a copy at the marker, hands
 * the copy to the shared player facade and then paints it. Facade and colour are left alone when a
 * player already exists or no template can be used.
 */
#include "game/player/character/PlayerCreator.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void PlayerCreator::Describe(engine::TypeBuilder<PlayerCreator>& t) {
    engine::Field(t, "playerPrefabs", &PlayerCreator::playerPrefabs);
}

void PlayerCreator::Awake() {
    if (ServiceLocator::GetGameObject(Tags::Player, false))
        return;
    auto* saves = ServiceLocator::Get<SaveEntities>();
    PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr;
    // Without the marker the player starts at the world origin (the lookup logs the miss).
    engine::GameObject* marker = ServiceLocator::GetGameObject(Tags::PlayerInitPosition);
    const engine::Vector3 position = marker ? marker->transform()->position() : engine::Vector3::zero;
    const engine::Quaternion rotation =
        marker ? marker->transform()->rotation() : engine::Quaternion::identity;

    const int count = static_cast<int>(playerPrefabs.size());
    // Without a save the first template is used, or -1 when the list is empty. A negative index
    // and an empty slot both end in the error below, which prints the index.
    const int index = save ? save->CharacterIndexWithin(count) : (count > 0 ? 0 : -1);
    engine::GameObject* prefab = index >= 0 ? playerPrefabs[static_cast<size_t>(index)].get() : nullptr;
    if (!prefab) {
        engine::Debug::LogErrorFormat(
            "PlayerCreator on '{0}' has no character template {1}; no player was made.", gameObject()->name(),
            index);
        return;
    }
    engine::GameObject* player = engine::Instantiate(prefab, position, rotation);
    if (!player)
        return;
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    // The facade must take the new player first, because ColorManager() returns the component
    // found by SetPlayer. Painting earlier would miss the new object.
    model->SetPlayer(player);
    if (PlayerColorManager* colors = model->ColorManager()) {
        // Without a save colour 0 is applied, which SetColorIndex ignores if the character has no
        // materials.
        const int color = save ? save->ColorIndexWithin(static_cast<int>(colors->materials.size())) : 0;
        colors->SetColorIndex(color);
    }
}

}  // namespace game
