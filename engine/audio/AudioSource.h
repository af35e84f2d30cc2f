// AudioSource: plays its clip (looped or once), and any number of one-shot clips on top of it that do not
// interrupt it. Playback advances in real time (it goes on while the game's time scale is low); a clip that
// does not loop stops at its end. A disabled source is silent; with playOnAwake it starts each time it is
// enabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the clip playing (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // -3..3; playback speed is its size
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    // 0 is heard the same everywhere (2D), 1 fully positioned (3D).
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float value);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool value) { ignoreListenerVolume_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    // Starts the clip from its beginning; on a paused source, resumes everything instead.
    void Play();
    // Silences the clip and every one-shot; the clip's time goes back to 0.
    void Stop();
    void Pause();
    // Resumes a paused source; does nothing otherwise.
    void UnPause();
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip or a one-shot sounds (false while paused).
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return playback_.time; }
    void SetTime(float seconds);

    // Plays a clip once at a point from a temporary object named "One shot audio", removed when it ends;
    // returns that object's source (nothing without a clip).
    static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                        float volume = 1.0f);

    // What this source sounds now: its clip first, then the one-shots.
    void CollectVoices(std::vector<AudioVoice>& out, float listenerVolume) const;
    // Moves playback on by real time; the audio system calls it once a frame.
    void Advance(float seconds, long long frame, bool listenerPaused);

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;
    void Register();
    void Unregister();
    float Gain(float scale, float listenerVolume) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool ignoreListenerVolume_ = false;
    bool ignoreListenerPause_ = false;

    // Runtime state; a copy starts silent.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
        long long startFrame = 0;
    };
    struct Playback {
        bool playing = false;
        bool paused = false;
        float time = 0.0f;
        long long startFrame = 0;
        std::vector<OneShot> oneShots;
        bool registered = false;
        bool removeWhenDone = false;  // the temporary object of PlayClipAtPoint
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };
    Playback playback_;
};

}  // namespace engine
