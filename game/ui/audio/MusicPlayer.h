// MusicPlayer: the background music, one for the whole run (a copy made by a later scene destroys itself).
// It starts with the twelfth track, then plays the list in order; past its end it draws a random track
// and goes on in order from there. Waiting on game time, it starts no new track while the game is paused.
// Tagged "MusicPlayer", by which the volume slider finds its source.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace engine {
class AudioSource;
}

namespace game {

class MusicPlayer : public engine::MonoBehaviour {
public:
    static constexpr int FirstTrack = 11;

    static MusicPlayer* Instance();

    std::vector<std::shared_ptr<engine::AudioClip>> Clips;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    int num() const { return num_; }
    engine::AudioSource* source() const { return MpPlayer.get(); }

    static void Describe(engine::TypeBuilder<MusicPlayer>& t);

private:
    void PlayTrack(int index);
    engine::IEnumerator TrackRoutine();

    // Runtime state
    engine::Ref<engine::AudioSource> MpPlayer;
    int num_ = FirstTrack;
};

}  // namespace game
