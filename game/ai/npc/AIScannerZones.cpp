/*
 * Binds the zone fields to their data names and looks up a zone by distance.
 */
#include "game/ai/npc/AIScannerZones.h"

#include "engine/data/Field.h"

namespace game {

void AIScannerZone::Describe(engine::TypeBuilder<AIScannerZone>& t) {
    engine::Field(t, "maxDistance", &AIScannerZone::maxDistance);
    engine::Field(t, "trackNew", &AIScannerZone::trackNew);
    engine::Field(t, "keepTrackDuration", &AIScannerZone::keepTrackDuration);
    engine::Field(t, "use360Angle", &AIScannerZone::use360Angle);
    engine::Field(t, "useRaycast", &AIScannerZone::useRaycast);
    engine::Field(t, "useRaycastTracked", &AIScannerZone::useRaycastTracked);
}

void AIScannerZonesScriptableObject::Describe(engine::TypeBuilder<AIScannerZonesScriptableObject>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "zones", &AIScannerZonesScriptableObject::zones);
}

const AIScannerZone* AIScannerZonesScriptableObject::GetZone(float distance) const {
    // The first fit wins, so the order near to far matters: with limits 10, 25 and 60, a distance
    // of 18 gives the 25 zone and 70 gives none. Were 60 listed first, it would hide the other
    // two.
    for (const AIScannerZone& zone : zones)
        if (zone.maxDistance >= distance)
            return &zone;
    return nullptr;
}

}  // namespace game
