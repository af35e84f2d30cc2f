/*
 * Asks the type registry for the two audio components, one TypeOf call for each.
 */
#include "game/ui/audio/UiAudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/audio/AudioButton.h"
#include "game/ui/audio/MusicPlayer.h"

namespace game {

void RegisterUiAudioTypes() {
    engine::TypeOf<MusicPlayer>();
    engine::TypeOf<AudioButton>();
}

}  // namespace game
