// PlayerColorManager: paints a character with one of its colour materials.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

class PlayerColorManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;

    // The colour shown, 0 until set.
    int ColorIndex() const { return colorIndex; }
    // Shows colour colorIndex when it is one of the materials; any other value changes nothing.
    void SetColorIndex(int colorIndex);

    static void Describe(engine::TypeBuilder<PlayerColorManager>& t);

private:
    // Runtime state
    int colorIndex = 0;
};

}  // namespace game
