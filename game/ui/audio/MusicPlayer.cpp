/*
 * Keeps one music player alive across scene loads and feeds its audio source one clip after
 * another. Awake claims the static instance or destroys the duplicate, Start picks the first track
 * and launches TrackRoutine, and that coroutine polls the source and calls PlayTrack when a track
 * has ended.
 */
#include "game/ui/audio/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

namespace {

engine::Ref<MusicPlayer>& StaticInstance() {
    static engine::Ref<MusicPlayer> instance;
    return instance;
}

}  // namespace

MusicPlayer* MusicPlayer::Instance() {
    return StaticInstance().get();
}

void MusicPlayer::Describe(engine::TypeBuilder<MusicPlayer>& t) {
    engine::Field(t, "Clips", &MusicPlayer::Clips);
}

void MusicPlayer::Awake() {
    if (MusicPlayer* existing = Instance(); existing && existing != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    StaticInstance() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MusicPlayer::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving player.
    if (Instance() == this)
        StaticInstance() = nullptr;
}

void MusicPlayer::Start() {
    // Destroy takes effect later than the call in Awake, so a duplicate may still get here and
    // must not play.
    if (Instance() != this)
        return;
    MpPlayer = GetComponent<engine::AudioSource>();
    if (!MpPlayer || Clips.empty()) {
        engine::Debug::LogErrorFormat(
            "MusicPlayer on '{0}': no audio source or no tracks; the music stays silent.",
            gameObject()->name());
        return;
    }
    // A shorter list than the usual twelve starts with its last track.
    num_ = std::min(FirstTrack, static_cast<int>(Clips.size()) - 1);
    MpPlayer->SetLoop(false);
    PlayTrack(num_);
    StartCoroutine(TrackRoutine());
}

void MusicPlayer::PlayTrack(int index) {
    MpPlayer->SetClip(Clips[index]);
    MpPlayer->Play();
}

engine::IEnumerator MusicPlayer::TrackRoutine() {
    while (MpPlayer) {
        // Polling twice a second leaves up to about half a second of silence between tracks.
        while (MpPlayer && MpPlayer->isPlaying())
            co_yield engine::WaitForSeconds{0.5f};
        if (!MpPlayer)
            co_return;
        // The integer range excludes its upper end: with 12 clips, index 11 is followed by 12,
        // which is redrawn from 0 to 11.
        ++num_;
        if (num_ >= static_cast<int>(Clips.size()))
            num_ = engine::Random::Range(0, static_cast<int>(Clips.size()));
        PlayTrack(num_);
    }
}

}  // namespace game
