/*
 * Turns the saved graphics quality into an index, picks that scheme from the asset and keeps the
 * pointer, so later changes of the quality have no effect on this object. Setup runs from Awake or
 * from the first GetScheme call, whichever comes first.
 */
#include "game/core/settings/QualitySchemeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void QualitySchemeManager::Describe(engine::TypeBuilder<QualitySchemeManager>& t) {
    engine::Field(t, "schemes", &QualitySchemeManager::schemes);
}

void QualitySchemeManager::Awake() {
    Initialize();
}

void QualitySchemeManager::Initialize() {
    if (initialized)
        return;
    initialized = true;
    saveEntities = ServiceLocator::Get<SaveEntities>();
    // The quality is read from this save later, so it is initialised here if that has not happened
    // yet.
    if (saveEntities && !saveEntities->initialized)
        saveEntities->Init();
}

const QualityScheme* QualitySchemeManager::GetScheme() {
    Initialize();
    // Only a success is kept; after a failure each call searches and logs again.
    if (scheme)
        return scheme;
    // Without a settings save the first launch's medium quality applies.
    float quality = 1.0f;
    if (saveEntities)
        quality = saveEntities->SettingsSave()->graphicQuality;
    // NaN is tested first because clamp would let it through and its conversion to int is
    // undefined. 2.7 gives 2, 7 gives 3.
    const int index = std::isnan(quality) ? 0 : static_cast<int>(std::clamp(quality, 0.0f, 3.0f));
    if (!schemes || index >= static_cast<int>(schemes->schemes.size())) {
        engine::Debug::LogErrorFormat(
            "QualitySchemeManager on '{0}' has no quality scheme for the quality {1}.", gameObject()->name(),
            index);
        return nullptr;
    }
    // Points into the asset's vector, so that list must not be resized while the pointer is in
    // use.
    scheme = &schemes->schemes[static_cast<size_t>(index)];
    return scheme;
}

}  // namespace game
