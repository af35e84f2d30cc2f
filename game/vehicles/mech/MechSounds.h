// MechSounds: a mech's audio sources (engine, footsteps, leg moves, roller, effects) and the clip lists
// its steps pick from.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

// Holds references and has no playback logic: MechRoller and MechTechnology reach it through the
// mech's controller and start the sounds themselves.
class MechSounds : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> Engine;
    engine::Ref<engine::AudioSource> FootSteps;
    engine::Ref<engine::AudioSource> LegMoves;
    // MechRoller plays this while it moves and stops it when the speed is zero or the roller is
    // switched off. It may be empty; the roller checks first.
    engine::Ref<engine::AudioSource> Roller;
    // MechTechnology copies this reference once, in Initialize, so replacing it later doesn't
    // reach technologies already initialized.
    engine::Ref<engine::AudioSource> Effects;
    std::vector<std::shared_ptr<engine::AudioClip>> FootStepClips;
    std::vector<std::shared_ptr<engine::AudioClip>> LegsMoveClips;

    static void Describe(engine::TypeBuilder<MechSounds>& t) {
        engine::Field(t, "Engine", &MechSounds::Engine);
        engine::Field(t, "FootSteps", &MechSounds::FootSteps);
        engine::Field(t, "LegMoves", &MechSounds::LegMoves);
        engine::Field(t, "Roller", &MechSounds::Roller);
        engine::Field(t, "Effects", &MechSounds::Effects);
        engine::Field(t, "FootStepClips", &MechSounds::FootStepClips);
        engine::Field(t, "LegsMoveClips", &MechSounds::LegsMoveClips);
    }
};

}  // namespace game
