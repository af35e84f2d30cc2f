// The quality scheme of the player's graphics quality, chosen once per scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/QualitySchemes.h"

namespace game {

class QualitySchemeManager : public engine::MonoBehaviour {
public:
    engine::Ref<QualitySchemes> schemes;

    // The scheme of the graphics quality (clamped to 0..3, fraction dropped) as it was at the first call
    // in this scene; null, with an error, when the asset has no scheme for it.
    const QualityScheme* GetScheme();

    void Awake() override;

    static void Describe(engine::TypeBuilder<QualitySchemeManager>& t);

private:
    void Initialize();

    // Runtime state
    const QualityScheme* scheme = nullptr;
    engine::Ref<SaveEntities> saveEntities;  // whose settings save holds the quality
    bool initialized = false;
};

}  // namespace game
