/*
 * Keeps the index of the shown colour in step with the material on the renderer.
 */
#include "game/player/character/PlayerColorManager.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"

namespace game {

void PlayerColorManager::Describe(engine::TypeBuilder<PlayerColorManager>& t) {
    engine::Field(t, "_renderer", &PlayerColorManager::_renderer);
    engine::Field(t, "materials", &PlayerColorManager::materials);
}

void PlayerColorManager::SetColorIndex(int index) {
    // With 3 materials, 0 to 2 pass, while -1 and 3 leave colour and index as they were.
    if (index < 0 || index >= static_cast<int>(materials.size()))
        return;
    colorIndex = index;
    if (_renderer)
        _renderer->SetMaterial(materials[static_cast<size_t>(index)]);
}

}  // namespace game
