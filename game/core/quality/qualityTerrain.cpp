/*
 * Takes the graphics quality from the settings save, turns it into a whole level and applies the
 * matching detail values to the terrain. Without a save service the level already in the field is
 * used, and without a terrain nothing is changed.
 */
#include "game/core/quality/qualityTerrain.h"

#include <cmath>

#include "engine/data/Field.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void qualityTerrain::Describe(engine::TypeBuilder<qualityTerrain>& t) {
    engine::Field(t, "qualityLevel", &qualityTerrain::qualityLevel);
}

void qualityTerrain::Start() {
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>()) {
        const float quality = saves->SettingsSave()->graphicQuality;
        // A stored value beyond the whole numbers counts as an unknown quality.
        qualityLevel = std::isfinite(quality) && std::fabs(quality) < 1e6f ? static_cast<int>(quality) : -1;
    }
    terrain = CustomUnityExtensions::GetComponentSafe<engine::Terrain>(this);
    if (!terrain)
        return;
    struct Detail {
        float distance, density, billboard, pixelError;
    };
    static constexpr Detail details[] = {{20, 0.01f, 0, 100}, {40, 0.05f, 25, 50}, {80, 0.1f, 50, 20}};
    // Level 1 is the first row, so a saved 2.9 is cut to 2 and gives distance 40, density 0.05,
    // billboard 25 and pixel error 50. Levels such as 0, 4 or -1 take the other branch.
    if (qualityLevel >= 1 && qualityLevel <= 3) {
        const Detail& d = details[qualityLevel - 1];
        terrain->SetDetailObjectDistance(d.distance);
        terrain->SetDetailObjectDensity(d.density);
        terrain->SetTreeBillboardDistance(d.billboard);
        terrain->SetHeightmapPixelError(d.pixelError);
    } else {
        terrain->SetHeightmapPixelError(150);
        terrain->SetDrawTreesAndFoliage(false);
    }
}

}  // namespace game
