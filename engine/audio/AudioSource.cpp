#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Field.h"

namespace engine {
namespace {

AudioSystem& SystemOf(const Component& c) {
    return c.gameObject()->scene()->runtime().persistentScene().System<AudioSystem>();
}

long long FrameOf(const Component& c) {
    return c.gameObject()->scene()->runtime().time().frameCount;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    clip_ = std::move(clip);
    playback_.playing = false;
    playback_.time = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float value) {
    spatialBlend_ = std::clamp(value, 0.0f, 1.0f);
}
void AudioSource::SetMinDistance(float value) {
    minDistance_ = std::max(0.0f, value);
}
void AudioSource::SetMaxDistance(float value) {
    maxDistance_ = std::max(0.0f, value);
}

bool AudioSource::CanPlay() const {
    if (gameObject() && gameObject()->scene() && enabled() && gameObject()->activeInHierarchy())
        return true;
    Debug::LogWarning("Can not play a disabled audio source");
    return false;
}

void AudioSource::Register() {
    if (playback_.registered)
        return;
    playback_.registered = true;
    SystemOf(*this).Add(this);
}

void AudioSource::Unregister() {
    if (!playback_.registered)
        return;
    playback_.registered = false;
    SystemOf(*this).Remove(this);
}

void AudioSource::Play() {
    if (!CanPlay())
        return;
    if (playback_.paused) {
        // Play on a paused source resumes it, one-shots included.
        playback_.paused = false;
        if (playback_.playing || !clip_)
            return;
    }
    if (!clip_)
        return;
    Register();
    playback_.playing = true;
    playback_.time = 0.0f;
    playback_.startFrame = FrameOf(*this);
}

void AudioSource::Stop() {
    playback_.playing = false;
    playback_.paused = false;
    playback_.time = 0.0f;
    playback_.oneShots.clear();
}

void AudioSource::Pause() {
    if (playback_.playing || !playback_.oneShots.empty())
        playback_.paused = true;
}

void AudioSource::UnPause() {
    playback_.paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay())
        return;
    Register();
    playback_.oneShots.push_back({std::move(clip), std::max(0.0f, volumeScale), 0.0f, FrameOf(*this)});
}

bool AudioSource::isPlaying() const {
    return !playback_.paused && (playback_.playing || !playback_.oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    playback_.time = std::clamp(seconds, 0.0f, length);
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                          float volume) {
    if (!clip) {
        Debug::LogError("PlayClipAtPoint was called with a null AudioClip.");
        return nullptr;
    }
    GameObject* object = GameObject::Create("One shot audio");
    if (!object)
        return nullptr;
    object->transform()->SetPosition(position);
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->playback_.removeWhenDone = true;
    source->Play();
    return source;
}

float AudioSource::Gain(float scale, float listenerVolume) const {
    if (mute_)
        return 0.0f;
    return volume_ * scale * (ignoreListenerVolume_ ? 1.0f : listenerVolume);
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out, float listenerVolume) const {
    const Vector3 position = transform() ? transform()->position() : Vector3::zero;
    auto voice = [&](const std::shared_ptr<AudioClip>& clip, float time, float scale, bool oneShot) {
        AudioVoice v;
        v.source = const_cast<AudioSource*>(this);
        v.clip = clip;
        v.time = time;
        v.gain = Gain(scale, listenerVolume);
        v.pitch = pitch_;
        v.spatialBlend = spatialBlend_;
        v.position = position;
        v.oneShot = oneShot;
        v.loop = !oneShot && loop_;
        v.paused = playback_.paused;
        out.push_back(std::move(v));
    };
    if (playback_.playing)
        voice(clip_, playback_.time, 1.0f, false);
    for (const OneShot& shot : playback_.oneShots)
        voice(shot.clip, shot.time, shot.volumeScale, true);
}

void AudioSource::Advance(float seconds, long long frame, bool listenerPaused) {
    if (playback_.paused || (listenerPaused && !ignoreListenerPause_))
        return;
    const float step = seconds * std::fabs(pitch_);
    // Sounds started this frame begin to move on the next one.
    if (playback_.playing && playback_.startFrame != frame) {
        const float length = clip_ ? clip_->length() : 0.0f;
        playback_.time += step;
        if (playback_.time >= length) {
            if (loop_ && length > 0.0f) {
                playback_.time = std::fmod(playback_.time, length);
            } else {
                playback_.playing = false;
                playback_.time = 0.0f;
            }
        }
    }
    for (OneShot& shot : playback_.oneShots)
        if (shot.startFrame != frame)
            shot.time += step;
    std::erase_if(playback_.oneShots, [](const OneShot& s) { return s.time >= s.clip->length(); });
    if (playback_.removeWhenDone && !playback_.playing && playback_.oneShots.empty()) {
        playback_.removeWhenDone = false;
        Object::Destroy(gameObject());
    }
}

void AudioSource::OnEnable() {
    Register();
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    Unregister();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Base<Behaviour>();
    Field(t, "clip", &AudioSource::clip_);
    Field(t, "volume", &AudioSource::volume_);
    Field(t, "pitch", &AudioSource::pitch_);
    Field(t, "loop", &AudioSource::loop_);
    Field(t, "mute", &AudioSource::mute_);
    Field(t, "playOnAwake", &AudioSource::playOnAwake_);
    Field(t, "spatialBlend", &AudioSource::spatialBlend_);
    Field(t, "minDistance", &AudioSource::minDistance_);
    Field(t, "maxDistance", &AudioSource::maxDistance_);
    Field(t, "ignoreListenerVolume", &AudioSource::ignoreListenerVolume_);
    Field(t, "ignoreListenerPause", &AudioSource::ignoreListenerPause_);
}

}  // namespace engine
