#include "game/traffic/garbage/GarbageAudioController.h"

#include "engine/data/Field.h"

namespace game {

// Binds the five extra sound sources for data files; the Base call adds the CarSounds fields, so a
// garbage truck's data can set both.
void GarbageAudioController::Describe(engine::TypeBuilder<GarbageAudioController>& t) {
    t.Base<CarSounds>();
    engine::Field(t, "recycle", &GarbageAudioController::recycle);
    engine::Field(t, "pitchforkUp", &GarbageAudioController::pitchforkUp);
    engine::Field(t, "pitchforkDown", &GarbageAudioController::pitchforkDown);
    engine::Field(t, "cargoUp", &GarbageAudioController::cargoUp);
    engine::Field(t, "cargoDown", &GarbageAudioController::cargoDown);
}

}  // namespace game
